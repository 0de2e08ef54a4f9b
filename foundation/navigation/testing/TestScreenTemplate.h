#pragma once
// A template that builds an object named `name` with a TScreen at its root and, under it, one child per
// path with a ScreenReactionRecorder ("panel", "panel/button": children in the order given; a path whose
// last part starts with '~' is made inactive; "." puts one on the screen's own object).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "foundation/navigation/ScreenTemplate.h"
#include "foundation/navigation/testing/ScreenReactionRecorder.h"

namespace Navigation::Testing {

template <class TScreen>
ScreenTemplate TestScreenTemplate(std::string name, bool isPoolable = false,
                                  std::vector<std::string> reactors = {}) {
    engine::Prefab prefab{
        name, [name, reactors](engine::Transform* parent) {
            engine::GameObject* root = engine::GameObject::Create(name, parent);
            root->AddComponent<TScreen>();
            for (const auto& path : reactors) {
                if (path == ".") {
                    root->AddComponent<ScreenReactionRecorder>();
                    continue;
                }
                engine::Transform* at = root->GetTransform();
                std::string rest = path;
                for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
                    at = at->Find(rest.substr(0, slash));
                    rest = rest.substr(slash + 1);
                }
                const bool inactive = !rest.empty() && rest.front() == '~';
                auto* child = engine::GameObject::Create(inactive ? rest.substr(1) : rest, at, !inactive);
                child->AddComponent<ScreenReactionRecorder>();
            }
            return root;
        }};
    return ScreenTemplate::Of<TScreen>(std::move(prefab), isPoolable);
}

}  // namespace Navigation::Testing
