/*
 * Fills a container with one shared copy of each card template and a single PresentsBuilder, which
 * resolves those templates back by type when it is first built.
 */
#include "customization/presenter/PresentationInstaller.h"

#include <memory>

#include "customization/presenter/PresentsBuilder.h"
#include "engine/di/Container.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter {

namespace {
template <class T>
void BindTemplate(engine::Container& container, const T& from) {
    // The container gets its own copy, so the binding does not depend on the installer's lifetime.
    container.Bind<T>().FromInstance(std::make_shared<T>(from));
}
}  // namespace

void PresentationInstaller::InstallBindings(engine::Container& container) {
    BindTemplate(container, _templates.coins);
    BindTemplate(container, _templates.food);
    BindTemplate(container, _templates.soap);
    BindTemplate(container, _templates.substance);
    BindTemplate(container, _templates.customization);
    BindTemplate(container, _templates.experience);
    BindTemplate(container, _templates.gardenAction);
    BindTemplate(container, _templates.miniGame);
    container.Bind<PresentsBuilder>()
        .FromMethod([parent = _collectableParent](engine::Injector& in) {
            // The parent is captured by value for the same reason, and Inject must run before the
            // builder is handed out, or it has no templates.
            auto builder = std::make_shared<PresentsBuilder>(parent);
            builder->Inject(in);
            return builder;
        })
        .AsSingle();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
