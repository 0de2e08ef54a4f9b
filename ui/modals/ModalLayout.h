#pragma once
// The look every modal shares, built from the kit: a full-screen backdrop that catches every touch
// (dimmed, and blurred when asked), a white card with an emoji hero on its top edge, a title, a body
// text and a round close button. The card starts transparent; the modal's entrance shows it.
#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace UI::Modals {

class DefaultModal;

struct ModalLook {
    std::string title;
    std::string body;
    char32_t hero = 0;  // none when 0
    engine::Vector2 cardSize{860, 900};
    bool blurred = true;
};

class ModalLayout {
public:
    // Builds the modal's root under `parent` with a TModal on it, wires the base's fields and returns it;
    // `Card()` is where the modal's own buttons go.
    template <class TModal>
    static ModalLayout Build(const std::string& name, engine::Transform* parent, const ModalLook& look) {
        ModalLayout layout = Begin(name, parent);
        layout._modal = layout.AddModal<TModal>();
        layout.Finish(look);
        return layout;
    }

    // The same look for a queue screen that is not a DefaultModal: the card is shown at once, without the
    // entrance; the screen goes on `Root()` and wires `CloseButton()` itself.
    static ModalLayout BuildShown(const std::string& name, engine::Transform* parent, const ModalLook& look);

    engine::GameObject* Root() const { return _root; }
    engine::Button* CloseButton() const { return _close; }
    engine::Transform* Card() const { return _card; }
    engine::Text* BodyText() const { return _body; }
    // A wide primary button near the card's bottom edge, `rowsUp` button rows above the lowest.
    engine::Button* PrimaryButton(const std::string& name, const std::string& label, int rowsUp = 0) const;
    engine::Button* SecondaryButton(const std::string& name, const std::string& label, int rowsUp = 0) const;

private:
    static ModalLayout Begin(const std::string& name, engine::Transform* parent);
    template <class TModal>
    TModal* AddModal();
    void Finish(const ModalLook& look);
    engine::Button* PlaceButton(engine::Button* button, int rowsUp) const;

    engine::GameObject* _root = nullptr;
    engine::Transform* _card = nullptr;
    engine::Text* _body = nullptr;
    engine::Button* _close = nullptr;
    DefaultModal* _modal = nullptr;  // none for BuildShown
    engine::Vector2 _cardSize;
};

}  // namespace UI::Modals

#include "engine/core/GameObject.h"

namespace UI::Modals {
template <class TModal>
TModal* ModalLayout::AddModal() {
    return _root->AddComponent<TModal>();
}
}  // namespace UI::Modals
