/*
 * Builds the locker's canvas, blocker image and installer, and later offers the locker to a
 * container as a weak binding. The locker sits on the image and the installer on the canvas above
 * it, so switching the locker off leaves the installer's object on.
 */
#include "ui/kit/layout/UILockerInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/DiError.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "ui/kit/layout/UILocker.h"
#include "ui/kit/style/Palette.h"

namespace UI::Kit::Layout {

UILockerInstaller* UILockerInstaller::CreateRootLocker(int sortingOrder, engine::Transform* parent) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("UILockerLayer", sortingOrder);
    if (parent) canvas->GetTransform()->SetParent(parent, false);
    engine::Image* blocker =
        engine::UiFactory::CreateImage("UILocker", canvas->GetTransform(), Style::Palette::Blocker);
    blocker->GetRectTransform()->Stretch();
    auto* locker = blocker->GetGameObject()->AddComponent<UILocker>();
    // Starts switched off, so input is not blocked before the first Activate.
    locker->Deactivate();
    auto* installer = canvas->GetGameObject()->AddComponent<UILockerInstaller>();
    installer->SetLocker(locker);
    return installer;
}

void UILockerInstaller::SetLocker(UILocker* locker) {
    _locker = locker;
}

UILocker* UILockerInstaller::GetLocker() const {
    return _locker.Get();
}

void UILockerInstaller::InstallBindings(engine::Container& container) {
    // A missing locker fails here, at installation, and not later in whoever asks for it.
    if (!_locker.Get()) throw engine::DiError("the UI locker installer has no locker");
    container.Bind<UILocker>().FromWeak(_locker.Weak());
}

}  // namespace UI::Kit::Layout
