#pragma once
// Building blocks for screens made in code. A screen prefab's factory builds its tree with these under
// the parent it is given (a canvas or a layout root), wires its buttons, and returns the root; the
// canvas and the event system are made once per scene, not per screen.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"

namespace engine {

class Button;
class Canvas;
class EventSystem;
class Image;
class RectTransform;
class Text;
class Transform;

class UiFactory {
public:
    // An overlay canvas scaled to the reference resolution (match 0: width, 1: height) with a
    // graphic raycaster.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0,
                                Vector2 referenceResolution = {1080, 1920}, float match = 0.5f);
    static EventSystem* CreateEventSystem();
    // An empty rect at its parent's centre, 100x100.
    static RectTransform* CreateRect(const std::string& name, Transform* parent);
    // A rect stretched over its parent with these insets.
    static RectTransform* CreateStretched(const std::string& name, Transform* parent, float left = 0,
                                          float bottom = 0, float right = 0, float top = 0);
    static Image* CreateImage(const std::string& name, Transform* parent, Color color,
                              std::shared_ptr<Sprite> sprite = nullptr);
    static Text* CreateText(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                            Color color, TextAnchor alignment = TextAnchor::MiddleCenter);
    // A rounded button with a centred label (its child "Label"), shrinking a little while pressed.
    static Button* CreateButton(const std::string& name, Transform* parent, const std::string& label,
                                Color background, Color labelColor, int fontSize = 40);
};

}  // namespace engine
