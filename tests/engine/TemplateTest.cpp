/*
 * Builds objects from JSON and checks that fields and references are filled in before components
 * wake, and that mistakes are logged without stopping the build. Aimer is the test component: its
 * declared fields are what the JSON may set, and its Awake records what it could already see.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {
class Aimer : public Component {
public:
    float speed = 1;
    std::vector<int> ids;
    Ref<GameObject> target;
    Ref<Aimer> buddy;
    TemplateRef bullet;
    Vector2 offset;
    // Not declared as a field, so only Awake sets it. It must be recorded there, because a check
    // after instantiation could not tell whether the references came before or after waking.
    bool sawTargetInAwake = false;
    static void DeclareFields(Fields<Aimer>& f) {
        f.Add("speed", &Aimer::speed)
            .Add("ids", &Aimer::ids)
            .Add("target", &Aimer::target)
            .Add("buddy", &Aimer::buddy)
            .Add("bullet", &Aimer::bullet)
            .Add("offset", &Aimer::offset);
    }
    const char* TypeName() const override { return "Aimer"; }
    void Awake() override { sawTargetInAwake = static_cast<bool>(target) && static_cast<bool>(buddy); }
};
REGISTER_COMPONENT(Aimer)

using Json = nlohmann::ordered_json;
class TemplateTest : public EngineFixture {};
}  // namespace

TEST_F(TemplateTest, SettingsAndReferencesAreInPlaceBeforeAnythingWakes) {
    // "@" is the root and "@Body/Gun" a path below it. The root refers to children that come later
    // in the text, so references can be resolved only once the whole tree exists.
    Json j = Json::parse(R"({
      "name": "Root", "tag": "Enemy", "layer": "Body Enemy", "position": [1, 2],
      "components": [{"type": "Aimer", "speed": 3.5, "ids": [1, 2], "target": "@Body/Gun",
                      "buddy": "@Body", "bullet": "Bullets/b", "offset": {"x": 0.5}}],
      "children": [
        {"name": "Body", "components": [{"type": "Aimer", "target": "@", "buddy": "@"}],
         "children": [{"name": "Gun", "active": false, "position": {"x": 1, "y": 0}}]}
      ]
    })");
    GameObject* root = Template::InstantiateJson(j, "test");
    ASSERT_NE(root, nullptr);
    auto* aimer = root->GetComponent<Aimer>();
    ASSERT_NE(aimer, nullptr);
    EXPECT_EQ(root->tag(), "Enemy");
    EXPECT_EQ(root->layer(), Layers::NameToLayer("Body Enemy"));
    EXPECT_FLOAT_EQ(aimer->speed, 3.5f);
    EXPECT_EQ(aimer->ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(aimer->bullet.path, "Bullets/b");
    EXPECT_FLOAT_EQ(aimer->offset.x, 0.5f);
    EXPECT_TRUE(aimer->sawTargetInAwake);
    ASSERT_TRUE(aimer->target);
    EXPECT_EQ(aimer->target->name, "Gun");
    EXPECT_FALSE(aimer->target->activeSelf());
    // Positions add up along the parents: 1 for the root, 0 for Body and 1 for Gun.
    EXPECT_FLOAT_EQ(aimer->target->transform()->position().x, 2);
    EXPECT_EQ(aimer->buddy->gameObject()->name, "Body");
}

TEST_F(TemplateTest, MistakesAreNamedAndSkipped) {
    // A message starts with the name passed to InstantiateJson, then gives the object's path from
    // the root, such as R/C. The root is still returned in each case.
    struct Case {
        const char* json;
        const char* expect;
    } cases[] = {
        {R"({"name": "R", "components": [{"type": "Nope"}]})", "test: object 'R': unknown component type 'Nope'"},
        {R"({"name": "R", "components": [{"type": "Aimer", "sped": 1}]})",
         "test: object 'R': component 'Aimer': unknown field 'sped'"},
        {R"({"name": "R", "components": [{"type": "Aimer", "speed": "fast"}]})",
         "test: object 'R': component 'Aimer': field 'speed': expected a number"},
        {R"({"name": "R", "children": [{"name": "C", "components": [{"type": "Aimer", "target": "@Missing"}]}]})",
         "test: object 'R/C': reference '@Missing' names no object"},
        {R"({"name": "R", "layer": "Lava"})", "test: object 'R': unknown layer \"Lava\""},
        {R"({"name": "R", "children": [{"template": "No/Such"}]})", "template 'No/Such' is missing"},
    };
    for (const auto& c : cases) {
        LogCapture cap;
        GameObject* root = Template::InstantiateJson(Json::parse(c.json), "test");
        EXPECT_NE(root, nullptr) << c.json;
        EXPECT_TRUE(cap.Contains(c.expect)) << c.json;
    }
    LogCapture cap;
    // Here the template itself cannot be had, so the result is null and not a partly built object.
    EXPECT_EQ(Template::Instantiate("../../etc/passwd"), nullptr);
}
