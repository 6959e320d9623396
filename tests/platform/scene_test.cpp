/*
 * Drives a Scene by hand, frame by frame, and checks which component hooks run, in what order, and
 * what becomes of handles, transforms and tasks. Recorder components append "name.hook" lines to a
 * log that the fixture owns, and each test empties it with Take to compare one stretch at a time.
 * Stepper does the same for coroutines, by noting the frame number at which each part runs. A test
 * builds its objects after its Scene, calls Wire where hooks matter, and then advances time with
 * RunFrame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/device/services.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Points at the running test's log and is null between tests. Each Scene is local to a test body,
// so it is gone before TearDown clears this, and hooks heard during its destruction still have a
// log to write to.
std::vector<std::string>* journal = nullptr;

/// Writes every hook it hears into the journal.
class Recorder : public Component {
    KEL_COMPONENT(Recorder)
public:
    explicit Recorder(std::string n = "", int priority = 0) : name(std::move(n)), priority_(priority) {}
    std::string name;
    // The two handles give the duplication test a reference to a component and one to an object.
    Handle<Recorder> partner;
    Handle<SceneObject> target;

    // Lower numbers come first: -1 is heard before the default 0, even when added later.
    int StartPriority() const override { return priority_; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { journal->push_back(name + "." + hook); }
    int priority_;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    // Hands over the log and leaves it empty, so the next expectation sees only hooks heard since
    // this call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    Services services;
    std::vector<std::string> log;
};

TEST_F(SceneTest, HooksRunInOrderAndPriorityComesFirst) {
    Scene scene(services, 1);
    // The fixed step equals the frame time used below, so the frame is expected to hold exactly
    // one FixedUpdate per component.
    scene.SetFixedDeltaTime(1.0f / 30);
    SceneObject::Create("a")->Add<Recorder>("a");
    SceneObject::Create("b")->Add<Recorder>("b", -1);
    scene.Wire();
    // Every Awake comes before the first OnEnable, so a component may count on its neighbours
    // being awake when it is enabled. Start waits for the first frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.awake", "a.awake", "b.enable", "a.enable"}));
    scene.RunFrame(1.0f / 30);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.start", "a.start", "b.fixed", "a.fixed", "b.update",
                                                "a.update", "b.late", "a.late"}));
}

TEST_F(SceneTest, ActivityFollowsTheHierarchy) {
    Scene scene(services, 1);
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    // Must come before Wire: an object inactive at that point gets no Awake until it is first
    // activated.
    child->SetActive(false);
    child->Add<Recorder>("c");
    scene.Wire();
    EXPECT_TRUE(Take().empty()) << "an inactive object is not created yet";
    child->SetActive(true);
    // Both hooks run inside SetActive itself, with no frame in between.
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.awake", "c.enable"}));
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.disable"}));
    scene.RunFrame(0.016f);
    EXPECT_TRUE(Take().empty()) << "an inactive object gets no frame hooks";
    parent->SetActive(true);
    scene.RunFrame(0.016f);
    // Awake is not repeated on reactivation. Start appears only now because the object was
    // switched off before it had lived through a frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.enable", "c.start", "c.fixed", "c.update", "c.late"}));
}

TEST_F(SceneTest, HandlesReadNoneOnceTheTargetIsGone) {
    Scene scene(services, 1);
    SceneObject* a = SceneObject::Create("a");
    Handle<Recorder> h(&a->Add<Recorder>("a"));
    Handle<SceneObject> ho(a);
    scene.Wire();
    a->Destroy();
    EXPECT_TRUE(h) << "destruction waits for the end of the frame";
    scene.RunFrame(0.016f);
    EXPECT_FALSE(h);
    EXPECT_FALSE(ho);
    // Only the last entry matters here, since the object still hears other hooks in the frame that
    // ends it.
    EXPECT_EQ(Take().back(), "a.destroy");
}

TEST_F(SceneTest, DuplicatePointsInnerReferencesAtTheCopies) {
    Scene scene(services, 1);
    SceneObject* outside = SceneObject::Create("outside");
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    auto& top = root->Add<Recorder>("top");
    auto& below = child->Add<Recorder>("below");
    // Three kinds of reference: to a component inside the subtree, to an object outside it, and
    // from a child to its own object. Only those leading inside must be redirected in the copy.
    top.partner = &below;
    top.target = outside;
    below.target = child;
    root->SetLocalPosition({1, 2, 3});
    scene.Wire();

    SceneObject* copy = root->Duplicate(outside);
    auto* copyTop = copy->Get<Recorder>();
    auto* copyBelow = copy->Find("child")->Get<Recorder>();
    EXPECT_EQ(copyTop->partner.Get(), copyBelow);
    EXPECT_EQ(copyTop->target.Get(), outside) << "a reference that leads out of the subtree stays";
    EXPECT_EQ(copyBelow->target.Get(), copy->Find("child"));
    EXPECT_EQ(copy->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(top.partner.Get(), &below) << "the original is untouched";
}

TEST_F(SceneTest, FindWalksChildPaths) {
    Scene scene(services, 1);
    SceneObject* root = SceneObject::Create("root");
    SceneObject* b = SceneObject::Create("b", SceneObject::Create("a", root));
    EXPECT_EQ(root->Find("a/b"), b);
    EXPECT_EQ(root->Find("a/c"), nullptr);
    // An empty path names the object itself, not a missing child.
    EXPECT_EQ(root->Find(""), root);
}

TEST_F(SceneTest, WorldPlacementComposesAndSurvivesReparenting) {
    Scene scene(services, 1);
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    SceneObject* child = SceneObject::Create("child", parent);
    child->SetLocalPosition({1, 1, 0});
    // The parent's scale applies before its offset: x is 10 + 2 * 1 = 12 and y is 0 + 2 * 1 = 2.
    EXPECT_EQ(child->Position(), glm::vec3(12, 2, 0));
    // With true the world placement is kept, so the child's own scale has to take over the
    // parent's (2, 2, 1).
    child->SetParent(nullptr, true);
    EXPECT_EQ(child->Position(), glm::vec3(12, 2, 0));
    EXPECT_EQ(child->LocalScale(), glm::vec3(2, 2, 1));
}

// Records the frame count at each stage of a task. Set frames before starting Count, because its
// first part runs at once and writes through the pointer. Inner stores negated numbers so that its
// entries can be told from those of Count.
class Stepper : public Component {
    KEL_COMPONENT(Stepper)
public:
    std::vector<int64_t>* frames = nullptr;
    Task Count() {
        frames->push_back(Time().frameCount);
        co_await NextFrame{};
        frames->push_back(Time().frameCount);
        co_await WaitSeconds{0.05f};
        frames->push_back(Time().frameCount);
        co_await Inner();
        frames->push_back(Time().frameCount);
    }
    Task Inner() {
        co_await NextFrame{};
        frames->push_back(-Time().frameCount);
    }
};

TEST_F(SceneTest, TasksRunTheirFirstPartAtOnceAndResumeFrameByFrame) {
    Scene scene(services, 1);
    auto& stepper = SceneObject::Create("s")->Add<Stepper>();
    std::vector<int64_t> frames;
    stepper.frames = &frames;
    scene.Wire();
    stepper.StartTask(stepper.Count());
    EXPECT_EQ(frames, (std::vector<int64_t>{0}));
    // The wait begins in frame 1 and has gained 0.02, 0.04 and 0.06 s by frames 2, 3 and 4, so
    // 0.05 s is first passed in frame 4. Inner ends in frame 5 and Count goes on in that same
    // frame, hence -5 followed by 5.
    for (int i = 0; i < 6; ++i) {
        scene.RunFrame(0.02f);
    }
    // Frame 1 resumes; 0.05 s later is frame 4; the inner task takes one more frame.
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 1, 4, -5, 5}));
    EXPECT_FALSE(stepper.HasTasks());
}

TEST_F(SceneTest, DeactivationEndsTasks) {
    Scene scene(services, 1);
    SceneObject* o = SceneObject::Create("s");
    auto& stepper = o->Add<Stepper>();
    std::vector<int64_t> frames;
    stepper.frames = &frames;
    scene.Wire();
    stepper.StartTask(stepper.Count());
    // Ends the task for good: after reactivation nothing resumes it, so the list keeps only the 0
    // from its first part.
    o->SetActive(false);
    scene.RunFrame(0.02f);
    o->SetActive(true);
    scene.RunFrame(0.02f);
    EXPECT_EQ(frames, (std::vector<int64_t>{0}));
}

TEST_F(SceneTest, FrameTimeIsClamped) {
    Scene scene(services, 1);
    scene.RunFrame(5.0f);
    // A long stall is cut to the maximum, and a frame of zero length still yields a positive step,
    // so code may divide by deltaTime.
    EXPECT_FLOAT_EQ(scene.Time().deltaTime, Scene::kMaxFrameTime);
    scene.RunFrame(0.0f);
    EXPECT_GT(scene.Time().deltaTime, 0.0f);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(SceneTest, ComponentsDestroyedBeforeTheirStartOrWithTasksPendingAreForgotten) {
    Scene scene(services, 1);
    scene.Wire();
    // Made live and destroyed in one frame, before its start.
    SceneObject* early = SceneObject::Create("early");
    early->Add<Recorder>("early");
    // Unlike Destroy, this does not wait for the end of the frame, so the scene must drop the
    // pending start itself.
    early->DestroyImmediate();
    // Destroyed by someone else while its task waits.
    SceneObject* waiting = SceneObject::Create("waiting");
    auto& stepper = waiting->Add<Stepper>();
    std::vector<int64_t> frames;
    stepper.frames = &frames;
    stepper.StartTask(stepper.Count());
    waiting->DestroyImmediate();
    scene.RunFrame(0.02f);
    scene.RunFrame(0.02f);
    EXPECT_EQ(frames, (std::vector<int64_t>{0}));
    const auto heard = Take();
    // Only the start is ruled out, as the other hooks may well have been heard while the object
    // was live.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "early.start"), 0);
}

}  // namespace
}  // namespace platform
