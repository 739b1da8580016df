/*
 * Steps the engine frame by frame and checks when AddressableLoader creates objects from
 * registered templates, and where it puts them. A request, by label or by template name and count,
 * starts a loop that waits one pause before each object, the first included, then creates and
 * places it and hands it to the callback. Pace changes, Release and the loss of the parent come
 * between two creations, so the tests step to a chosen point, act, and step on. The loader is a
 * shared instance, so a batch can meet what an earlier one left running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/AddressableLoader.h"
#include "tests/support/TestEngine.h"

namespace {

class AddressableLoaderTest : public EngineTest {
protected:
    AddressableLoaderTest() {
        for (int i = 0; i < 4; ++i)
            engine::Templates::Register("Test/Piece_" + std::to_string(i),
                                        [i](engine::GameObject* parent) {
                                            // The index is captured by value because the factory
                                            // runs long after the loop variable is gone.
                                            return engine::GameObject::Create("Piece_" + std::to_string(i), parent);
                                        },
                                        {"pieces"});
        parent = engine::GameObject::Create("Parent");
    }

    // The frames (counted from 1 after the request) in which each object arrived.
    std::vector<int> ArrivalFrames(int frames) {
        std::vector<int> out;
        for (int frame = 1; frame <= frames; ++frame) {
            // An arrival is a rise of completeCount across one step. Two objects in the same frame
            // would list that frame twice, so the exact lists below also prove that they come one
            // at a time.
            const int before = loader().completeCount();
            Step();
            for (int n = before; n < loader().completeCount(); ++n) out.push_back(frame);
        }
        return out;
    }
    static AddressableLoader& loader() { return AddressableLoader::Instance(); }

    engine::GameObject* parent = nullptr;
    std::vector<engine::GameObject*> arrived;
};

TEST_F(AddressableLoaderTest, CreatesTheLabelsTemplatesInOrderOnePauseApart) {
    loader().LoadAssetLabel("pieces", parent, std::nullopt, std::nullopt, [this](engine::GameObject* o) { arrived.push_back(o); });
    EXPECT_TRUE(loader().isLoading());
    EXPECT_EQ(loader().completeCount(), 0);  // the first creation waits its pause too
    // The fast pause of 50 ms is three frames at 60 frames a second, so four objects need 12
    // frames.
    EXPECT_EQ(ArrivalFrames(12), (std::vector<int>{3, 6, 9, 12}));
    ASSERT_EQ(arrived.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(arrived[static_cast<std::size_t>(i)]->name, "Piece_" + std::to_string(i));
        EXPECT_EQ(arrived[static_cast<std::size_t>(i)]->parent(), parent);
    }
    EXPECT_TRUE(loader().isDone());
    EXPECT_FALSE(loader().isLoading());
    EXPECT_FLOAT_EQ(loader().ProgressFast(), 1.0f);
    EXPECT_FLOAT_EQ(loader().GetProgress(), 1.0f);
}

TEST_F(AddressableLoaderTest, TheSlowPaceTakesEffectAtTheNextPause) {
    loader().LoadAssetLabel("pieces", parent, std::nullopt, std::nullopt, nullptr);
    // Three frames bring the first object and start the second pause, still at the fast pace.
    // ArrivalFrames counts anew from here: 3 ends that pause, then 6 more frames give 9, and 6
    // more 15.
    Step(3);
    ASSERT_EQ(loader().completeCount(), 1);
    loader().SetAwaitMode(AddressableLoader::AwaitMode::Slow);
    // The pause already running keeps its 50 ms; the next ones take 100 ms (6 frames).
    EXPECT_EQ(ArrivalFrames(15), (std::vector<int>{3, 9, 15}));
    // All four objects have arrived by now, so delay() follows the mode even when no batch is
    // running.
    loader().SetAwaitMode(AddressableLoader::AwaitMode::Fast);
    EXPECT_EQ(loader().delay(), AddressableLoader::_delayFast);
}

TEST_F(AddressableLoaderTest, PlacesArrivalsAtTheCallersPlaceOrTheDefault) {
    parent->transform()->localPosition = {5, 5, 0};
    // The place given is local to the parent: the parent's y of 5 plus 2 gives the world y of 7
    // checked below. The scale is left out and becomes 1.
    loader().LoadAsset("Test/Piece_0", 2, parent, engine::Vector3{1, 2, 0}, std::nullopt,
                       [this](engine::GameObject* o) {
                           // The object is placed before the caller sees it.
                           EXPECT_FLOAT_EQ(o->transform()->localPosition.x, 1);
                           arrived.push_back(o);
                       });
    Step(6);
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_FLOAT_EQ(arrived[1]->transform()->position().y, 7);
    EXPECT_FLOAT_EQ(arrived[1]->transform()->localScale.x, 1);
}

TEST_F(AddressableLoaderTest, ReleaseStopsTheLoopAndDestroysWhatWasMade) {
    loader().LoadAssetLabel("pieces", parent, std::nullopt, std::nullopt, [this](engine::GameObject* o) { arrived.push_back(o); });
    Step(6);
    ASSERT_EQ(arrived.size(), 2u);
    loader().Release();
    Step(12);
    // Release destroyed both objects, so the pointers in arrived no longer lead anywhere and only
    // their number may be used.
    EXPECT_EQ(arrived.size(), 2u);  // no request after the release
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_TRUE(loader().gameObjects().empty());
}

TEST_F(AddressableLoaderTest, ALoopStoppedByReleaseStaysStoppedWhenTheNextBatchStarts) {
    std::vector<engine::GameObject*> late;
    loader().LoadAssetLabel("pieces", nullptr, std::nullopt, std::nullopt, [&late](engine::GameObject* o) { late.push_back(o); });
    Step(3);
    ASSERT_EQ(late.size(), 1u);
    loader().Release();  // the scene that asked goes
    // No frame passes between the release and this request, so the old loop has had no chance to
    // notice that it was stopped. A single "loading" flag, cleared and set again here, would let
    // it run on: late would grow and completeCount would pass 4.
    loader().LoadAssetLabel("pieces", parent, std::nullopt, std::nullopt, [this](engine::GameObject* o) { arrived.push_back(o); });
    Step(12);
    EXPECT_EQ(late.size(), 1u);
    EXPECT_EQ(arrived.size(), 4u);
    EXPECT_EQ(loader().completeCount(), 4);
}

// An empty batch is neither loading nor done, and its progress is 0 and not the result of dividing
// by zero. A caller that waits for isDone alone would wait forever after such a request.
TEST_F(AddressableLoaderTest, ALabelWithoutTemplatesIsReportedAndLoadsNothing) {
    loader().LoadAssetLabel("nothing", parent, std::nullopt, std::nullopt, [this](engine::GameObject* o) { arrived.push_back(o); });
    Step(10);
    EXPECT_TRUE(arrived.empty());
    EXPECT_FALSE(loader().isLoading());
    EXPECT_FALSE(loader().isDone());
    EXPECT_FLOAT_EQ(loader().GetProgress(), 0.0f);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "nothing"));
}

TEST_F(AddressableLoaderTest, AGoneParentEndsTheBatch) {
    loader().LoadAssetLabel("pieces", parent, std::nullopt, std::nullopt, [this](engine::GameObject* o) { arrived.push_back(o); });
    Step(3);
    engine::GameObject::Destroy(parent);
    // The three remaining objects would need only nine frames, so 12 are enough to show that the
    // batch has ended.
    Step(12);
    EXPECT_EQ(arrived.size(), 1u);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "gone"));
}

}  // namespace
