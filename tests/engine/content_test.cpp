/*
 * Builds objects from YAML and checks the components that come out, with Sample as the component
 * that has a field of each kind under test. The first tests follow a value from content through
 * includes, references, clones and signals. The next feeds in faulty content and expects an error
 * that gives file and line. The last loads the scenes, templates and sprites that the library
 * lists, first each scene alone and then all of them together with the templates.
 */
#include "engine/content/library.h"
#include "engine/content/signal.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Sample final : public Component {
public:
    struct Row {
        Ref<Object> target;
        static void describe(Schema<Row>& schema) { schema.field("target", &Row::target); }
    };

    int count = 0;
    std::string label;
    Sprite sprite;
    Ref<Object> target;
    Ref<Sample> partner;
    std::vector<Row> rows;
    Signal on_poke;
    // Not in the schema, so content cannot set it; awake alone writes it.
    bool saw_target_on_awake = false;

    static void describe(Schema<Sample>& schema) {
        schema.field("count", &Sample::count);
        schema.field("label", &Sample::label);
        schema.field("sprite", &Sample::sprite);
        schema.field("target", &Sample::target);
        schema.field("partner", &Sample::partner);
        schema.field("rows", &Sample::rows);
        schema.field("on_poke", &Sample::on_poke);
        // Lets a signal in content call the method by name with its argument, as in "Sample.add
        // 1".
        schema.operation("add", &Sample::add);
    }
    void add(int amount) { count += amount; }

private:
    void awake() override { saw_target_on_awake = static_cast<bool>(target); }
};
REGISTER_COMPONENT(Sample);

using ContentTest = EngineTest;

TEST_F(ContentTest, AnIncludeTakesParametersAndOverrides) {
    // The include passes only word, so number keeps its default and count becomes 1. The lone $ at
    // the end of the label names no parameter and stays as it is. In the including file, the path
    // frame/title reaches a nested child and changes just its count, while extra matches no child
    // and is appended after frame.
    write_content("vorn/prefab/base.yaml", R"(
parameters: {word: plain, number: 1}
Sample: {label: "a $word one for 5 $", count: $number}
children: [{name: frame, children: [{name: title, Sample: {label: kept, count: 2}}]}]
)");
    Object& root = build(R"(
include: base
with: {word: fancy}
children:
  - {name: frame/title, Sample: {count: 3}}
  - {name: extra}
)");
    EXPECT_EQ(root.get<Sample>()->label, "a fancy one for 5 $");
    EXPECT_EQ(root.get<Sample>()->count, 1);
    EXPECT_EQ(root.find("frame/title")->get<Sample>()->label, "kept");
    EXPECT_EQ(root.find("frame/title")->get<Sample>()->count, 3);
    EXPECT_EQ(root.child(1).name, "extra");
}

TEST_F(ContentTest, AReferenceIsTheNearestObjectOfItsName) {
    // Both groups have an icon, so a search that took the first in the tree would give the second
    // user the wrong one. Each icon also stands after its user, so awake sees the target only if
    // references are resolved once all objects exist.
    Object& root = build(R"(
children:
  - {name: one, children: [{name: user, Sample: {target: icon}}, {name: icon}]}
  - {name: two, children: [{name: user, Sample: {target: icon, partner: one/user}}, {name: icon}]}
)");
    for (const char* group : {"one", "two"}) {
        const Sample& user = *root.find(group)->find("user")->get<Sample>();
        EXPECT_EQ(user.target, root.find(group)->find("icon"));
        EXPECT_TRUE(user.saw_target_on_awake);
    }
    EXPECT_EQ(root.find("two/user")->get<Sample>()->partner, root.find("one/user")->get<Sample>());
}

TEST_F(ContentTest, ACloneHasThePresentValuesAndItsOwnInnerReferences) {
    Object& root = build(R"(
children:
  - {name: outside, Sample: }
  - name: card
    Sample: {target: inside, partner: outside, rows: [{target: inside}], on_poke: [Sample.add 1, outside:Sample.add 10]}
    children: [{name: inside}]
)");
    Sample& original = *root.find("card")->get<Sample>();
    original.count = 7;
    // A listener added in code stays with the original. Had the clone taken it along, the emit
    // below would set the original's count to -1.
    original.on_poke.add(original, [&] { original.count = -1; });

    // The original is also the second argument, yet the copy must hold only the child that content
    // gave it, not itself.
    Object& copy = clone(original.object(), original.object());
    Sample& copied = *copy.get<Sample>();
    EXPECT_EQ(copy.name, "card(Clone)");
    EXPECT_EQ(copy.child_count(), 1);
    EXPECT_EQ(copied.target, copy.find("inside"));
    EXPECT_EQ(copied.rows.at(0).target, copy.find("inside"));
    EXPECT_EQ(copied.partner, original.partner);

    // The copy starts from the present 7, not the 0 of the content, and its own Sample.add 1 makes
    // that 8. The listener on outside still calls the object beyond the cloned tree, which goes
    // from 0 to 10.
    copied.on_poke.emit(copied);
    EXPECT_EQ(copied.count, 8);
    EXPECT_EQ(original.count, 7);
    EXPECT_EQ(original.partner->count, 10);
}

TEST_F(ContentTest, ListenersAreReplacedAndGoWithTheirOwner) {
    Sample& sample = *build("Sample: {on_poke: Sample.add 1}").get<Sample>();
    Object& owner = create_object("owner");
    sample.on_poke.set(sample, [&] { sample.add(10); });
    // Replaces the listener set just before, though it has another owner, but not the one from
    // content. The first emit therefore adds 1 + 100, and the second, with the owner gone, only 1:
    // 102 in all.
    sample.on_poke.set(owner, [&] { sample.add(100); });
    sample.on_poke.emit(sample);
    destroy(owner);
    sample.on_poke.emit(sample);
    EXPECT_EQ(sample.count, 102);
}

TEST_F(ContentTest, FaultyContentNamesItsFileAndLineAndLeavesNothingBehind) {
    write_content("vorn/prefab/loop.yaml", "name: loop\ninclude: loop");
    const std::pair<const char*, const char*> cases[] = {
        {"Smaple: {}", "no component or property \"Smaple\""},
        {"Sample: {cuont: 1}", "no field \"cuont\""},
        {"Sample: {count: many}", "expected a number"},
        {"Sample: {count: 3000000000}", "32 bits"},
        {"Sample: {target: nobody}", "no object \"nobody\""},
        {"{Sample: {partner: kid}, children: [{name: kid}]}", "has no Sample"},
        {"Sample: {sprite: no/such}", "no asset \"no/such\""},
        {"Sample: {on_poke: Sample.explode}", "no operation \"explode\""},
        {"Sample: {on_poke: Sample.add}", "expected a number"},
        {"Sample: {label: $unknown}", "no parameter \"unknown\""},
        {"include: missing", "no template \"missing\""},
        {"include: loop", "includes itself"},
        {"{name: a, name: b}", "given twice"},
        {"name: [unclosed", ""},
    };
    for (const auto& [yaml, problem] : cases) {
        const std::string faulty = std::string("# The fault is on line 2.\n") + yaml;
        EXPECT_THAT([&] { build(faulty); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr(".yaml:2: "), HasSubstr(problem))))
            << yaml;
    }
    // Counted after all the failures, so objects made before a fault was found must be gone too.
    EXPECT_EQ(World::get().object_count(), 0);
}

TEST_F(ContentTest, EverySceneTemplateAndPictureOfTheGameLoads) {
    Library& library = Library::get();
    for (const std::string& scene : library.list(Library::Kind::scene)) {
        std::vector<const Data*> trees;
        for (const Data& root : library.tree(Library::Kind::scene, scene)->find("children")->list())
            trees.push_back(&root);
        // The roots are destroyed before the next scene is built, so a scene cannot lean on
        // objects of another.
        EXPECT_NO_THROW(for (Object* root : build_objects(trees, {})) destroy(root)) << scene;
    }
    // Every template also with what its parameters default to, beside every scene for what it refers to. Named by
    // their paths, the templates cannot be taken for objects of the scenes.
    std::vector<const Data*> trees;
    for (const std::string& scene : library.list(Library::Kind::scene))
        for (const Data& root : library.tree(Library::Kind::scene, scene)->find("children")->list())
            trees.push_back(&root);
    // Copies, because the names are changed below and the library's own trees must keep theirs.
    std::vector<Data> templates;
    for (const std::string& path : library.list(Library::Kind::object_template)) {
        templates.push_back(*library.tree(Library::Kind::object_template, path));
        templates.back().find("name")->scalar = path;
    }
    // Pointers are taken only once the vector is full, as push_back may move its elements.
    for (const Data& tree : templates) trees.push_back(&tree);
    EXPECT_NO_THROW(for (Object* root : build_objects(trees, {})) destroy(root));
    const std::vector<std::string> sprites = library.list(Library::Kind::sprite);
    // With an empty list the loop below would check nothing and still pass.
    EXPECT_FALSE(sprites.empty());
    for (const std::string& sprite : sprites) EXPECT_NO_THROW(Sprite::find(sprite)) << sprite;
}

} // namespace
} // namespace engine
