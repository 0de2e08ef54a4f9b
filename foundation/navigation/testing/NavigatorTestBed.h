/*
 * Gives navigator tests one object to set up and drive: construct it, add navigators, start it,
 * then step frames through its app. The id passed when adding a navigator is the one to look it up
 * by later.
 */
#pragma once
// A stepped app with a project context holding the trace and the navigators a test adds, each on a layout
// object of its own, bound under its id as the game binds them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/testing/TestApp.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/QueueNavigatorInstaller.h"
#include "foundation/navigation/ScreenTemplate.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/StackNavigatorInstaller.h"
#include "foundation/navigation/testing/NavigationTrace.h"

namespace Navigation::Testing {

class NavigatorTestBed {
public:
    // Declared first, so it is constructed before the project context and destroyed after it.
    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<NavigationTrace> trace = std::make_shared<NavigationTrace>();

    // Binds the very instance held above, so what injected screens and recorders write is what the
    // test reads.
    NavigatorTestBed() { Container().Bind<NavigationTrace>().FromInstance(trace); }

    engine::Container& Container() { return *project.GetContainer(); }

    // The id names both the layout object and the binding, so it must differ from that of any
    // other stack added here.
    engine::GameObject* AddStack(const std::string& id, std::vector<ScreenTemplate> templates) {
        engine::GameObject* layout = engine::GameObject::Create(id);
        Container().Install(
            *layout->AddComponent<StackNavigatorInstaller>(id, StackNavigatorSettings{std::move(templates)}));
        return layout;
    }
    engine::GameObject* AddQueue(const std::string& id, std::vector<ScreenTemplate> templates) {
        engine::GameObject* layout = engine::GameObject::Create(id);
        Container().Install(
            *layout->AddComponent<QueueNavigatorInstaller>(id, QueueNavigatorSettings{std::move(templates)}));
        return layout;
    }

    // Install further bindings before this call; the observer, for one, is made when the container
    // starts.
    void Start() { project.Start(); }
    // Also works before Start, which lets a test navigate ahead of it.
    std::shared_ptr<StackNavigator> Stack(const std::string& id) {
        return Container().Resolve<StackNavigator>(id);
    }
    std::shared_ptr<QueueNavigator> Queue(const std::string& id) {
        return Container().Resolve<QueueNavigator>(id);
    }
};

}  // namespace Navigation::Testing
