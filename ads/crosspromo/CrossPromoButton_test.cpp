#include "ads/crosspromo/CrossPromoButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ads/crosspromo/CrossPromoScreen.h"
#include "ads/crosspromo/testing/CrossPromoTestBed.h"
#include "engine/di/ObjectInjection.h"

namespace Game::Services::CrossPromo {
namespace {

using ::Services::Tutorial::TutorialStep;
using ::Services::Tutorial::TutorialStepCompleted;
using Testing::CrossPromoBed;

class ButtonBed : public CrossPromoBed {
public:
    ButtonBed(bool showPromoButton, bool gameFlowCompleted)
        : CrossPromoBed(std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                        std::filesystem::temp_directory_path()) {
        values["showPromoButton"] = showPromoButton;
        tutorial->gameFlowCompleted = gameFlowCompleted;
        Begin();
        engine::InstantiateOptions options;
        options.parent = engine::UiFactory::CreateCanvas("MainCanvas")->GetTransform();
        engine::GameObject* root = engine::InstantiatePrefab(*project.GetContainer(), CrossPromoButton::Prefab(), options);
        button = root->GetComponent<CrossPromoButton>();
        app.Frames(2);
    }
    bool Shown() const { return button->GetGameObject()->ActiveSelf(); }
    void Complete(TutorialStep step) {
        bus->Fire(TutorialStepCompleted{step});
        app.Frames(1);
    }

    CrossPromoButton* button = nullptr;
};

TEST(CrossPromoButtonTest, ShowsOnceTheGameFlowIsDoneOrAtTheTimeSkip) {
    struct Case {
        bool allowed;
        bool gameFlow;
        bool shownAtStart;
        bool shownAfterOtherStep;
        bool shownAfterTimeSkip;
    };
    for (const Case& c : {Case{true, false, false, false, true}, Case{true, true, true, true, true},
                          Case{false, true, false, false, false}, Case{false, false, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "allowed " << c.allowed << ", game flow " << c.gameFlow);
        ButtonBed bed(c.allowed, c.gameFlow);
        EXPECT_EQ(bed.Shown(), c.shownAtStart);
        bed.Complete(TutorialStep::MiniGameOpening);
        EXPECT_EQ(bed.Shown(), c.shownAfterOtherStep);
        bed.Complete(TutorialStep::TimeSkip);
        EXPECT_EQ(bed.Shown(), c.shownAfterTimeSkip);
        EXPECT_EQ(bed.button->IsShowing(), c.shownAfterTimeSkip);
    }
}

TEST(CrossPromoButtonTest, ATapPushesTheScreenOnce) {
    ButtonBed bed(true, true);
    auto& input = bed.app.app().Extension<engine::InputSimulator>();
    const engine::Vector2 centre = CrossPromoBed::CentreOf(bed.button->GetTransform());
    input.Tap(centre);
    bed.app.Frames(2);
    input.Tap(centre);
    bed.app.Frames(2);
    EXPECT_NE(dynamic_cast<CrossPromoScreen*>(bed.screens->GetCurrent()), nullptr);
    EXPECT_EQ(bed.screens->GetStackSize(), 1);
}

}  // namespace
}  // namespace Game::Services::CrossPromo
