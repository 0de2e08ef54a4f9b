/*
 * Holds one item in memory and converts it to and from a JSON object made of a type tag and the
 * item's own JSON. Write stores the tag that Read later demands, so a package saved for one item
 * type is not read as another. Code that knows only the base class can still ask for the item
 * type, which ISavingService compares before it casts to SaveContainer<T>.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/data/JsonError.h"
#include "engine/di/TypeId.h"
#include "foundation/saving/ISaveContainer.h"
#include "foundation/saving/SaveContainerBase.h"
#include "foundation/saving/SaveJson.h"
#include "foundation/saving/SaveTypeTags.h"

namespace Services::Saving {

// The only ISaveContainer. A new one holds the default item: null for pointers and optionals, false, zero,
// the minimum date-time, an empty collection.
template <class T>
class SaveContainer final : public ISaveContainer<T>, public SaveContainerBase {
public:
    // Contains the item's own tag, so a change to SaveJson<T>::Tag makes Read refuse packages
    // stored under the old one.
    static std::string Tag() { return ComposeTag(SaveTypeTags::Container, {SaveJson<T>::Tag()}); }

    // A container of another item type, or any other text, is an error; an absent "Item" reads as the
    // default item.
    static std::shared_ptr<SaveContainer> Read(const nlohmann::json& json, const SaveJsonContext& context) {
        if (!json.is_object()) throw engine::JsonError("a package must be a JSON object");
        const auto tag = json.find(SaveTypeTags::TypeMember);
        if (tag == json.end() || !tag->is_string())
            throw engine::JsonError("the package has no \"$type\" tag");
        if (tag->get_ref<const std::string&>() != Tag())
            throw engine::JsonError("the package holds " + tag->dump() + ", not \"" + Tag() + "\"");
        // Starts with the default item, which simply stays when the member is absent.
        auto container = std::make_shared<SaveContainer>();
        const auto item = json.find(SaveTypeTags::ItemMember);
        if (item != json.end()) {
            try {
                container->item_ = SaveJson<T>::Read(*item, context);
            } catch (const std::exception& e) {
                // The prefix tells where in the package the fault lies. Since this throws, a
                // partly read container is never returned.
                throw engine::JsonError(std::string("Item: ") + e.what());
            }
        }
        return container;
    }

    // Gives the item itself, not a copy, so changes made through the reference are what Write
    // sees. SetItem assigns into the same object, so a reference taken earlier stays valid and
    // shows the new item.
    T& GetItem() override { return item_; }
    const T& GetItem() const override { return item_; }
    void SetItem(T item) override { item_ = std::move(item); }

    engine::TypeId GetItemType() const override { return engine::TypeIdOf<T>(); }
    std::string GetTag() const override { return Tag(); }
    nlohmann::json Write(const SaveJsonContext& context) const override {
        nlohmann::json out = nlohmann::json::object();
        out[std::string(SaveTypeTags::TypeMember)] = Tag();
        try {
            out[std::string(SaveTypeTags::ItemMember)] = SaveJson<T>::Write(item_, context);
            // JSON has no NaN or infinity, and nlohmann would dump either as null, so such a
            // number must raise an error here rather than be lost in the saved text.
            detail::ThrowIfNotFinite(out[std::string(SaveTypeTags::ItemMember)]);
        } catch (const std::exception& e) {
            throw engine::JsonError(std::string("Item: ") + e.what());
        }
        return out;
    }

private:
    // The braces value-initialize the item, which gives zero, false or null for types without a
    // constructor of their own.
    T item_{};
};

}  // namespace Services::Saving
