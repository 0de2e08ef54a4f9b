/*
 * Holds the error exits of the registry's templates, so that the messages are built in one place;
 * each of them must throw, as the header declares them noreturn.
 */
#include "engine/data/TypeRegistry.h"

namespace engine {

void TypeRegistry::ThrowDuplicate(const std::string& tag) {
    throw JsonError(tag.empty() ? std::string("a type tag must not be empty")
                                : "type tag \"" + tag + "\" or its type is already registered");
}

void TypeRegistry::ThrowUnregisteredType() {
    throw JsonError("cannot write a record whose type is not registered under this base");
}

void TypeRegistry::ThrowNotAnObject() {
    throw JsonError("a record must be a JSON object");
}

void TypeRegistry::ThrowMissingTag() {
    throw JsonError("record has no \"$type\" tag");
}

void TypeRegistry::ThrowUnknownTag(const std::string& tag) {
    throw JsonError("unknown type tag \"" + tag + "\"");
}

void TypeRegistry::ThrowBadRecord(const std::string& tag, const std::string& why) {
    throw JsonError("record \"" + tag + "\": " + why);
}

// The index counts from zero and goes in front of the inner message, as in: item 1: unknown type
// tag "Evil".
void TypeRegistry::ThrowInItem(std::size_t index, const JsonError& error) {
    throw JsonError("item " + std::to_string(index) + ": " + error.what());
}

}  // namespace engine
