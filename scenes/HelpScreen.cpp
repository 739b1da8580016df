// The help screen: a scrolling list of cards, first the four boosters ("How to Use Boosters"), then every
// special bubble the board has ("Special Bubbles"), each with its picture and name. A tap on a card opens
// that booster's or bubble's tutorial over the help screen.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "scenes/MainTabScreens.h"
#include "scenes/PopupParts.h"
#include "scenes/TabPainting.h"
#include "scenes/TutorialPainting.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/HelpSetter.h"

namespace scenes {

namespace {

using engine::GameObject;

constexpr int kColumns = 3;
constexpr int kBoosterColumns = 4;  // the four boosters in one row
constexpr float kCardHeight = 200;
constexpr float kCardGap = 12;
constexpr float kSectionHeight = 64;
constexpr float kPictureSize = 104;

// Text indexes.
constexpr int kTextHelp = 12;
constexpr int kTextBoosters = 101;
constexpr int kTextSpecialBubbles = 100;
constexpr std::array<int, 4> kBoosterTitles{96, 97, 98, 99};  // bomb, rainbow, lightning, laser

struct BubbleTopic {
    int category;  // 0 a base kind, 1 an overlay kind
    int kind;
};
// The special bubbles with a tutorial of their own: the base kinds, then the overlays (the counters share
// one topic, shown with the counter of 1; the combined overlays have none).
const std::vector<BubbleTopic>& BubbleTopics() {
    static const std::vector<BubbleTopic> topics = [] {
        std::vector<BubbleTopic> list;
        for (int kind = 0; kind < static_cast<int>(GlobalDefine::specialBubbleText_0_Title.size()); ++kind) list.push_back({0, kind});
        for (int kind : {0, 1, 2, 3, 4, 5, 14, 23, 24, 25, 26, 27, 28, 29}) list.push_back({1, kind});
        return list;
    }();
    return topics;
}

float RowsHeight(std::size_t cards, int columns) {
    const auto rows = static_cast<float>((cards + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
    return rows * kCardHeight + (rows - 1) * kCardGap;
}

GameObject* SectionTitle(GameObject* content, const std::string& name, float top, int text) {
    GameObject* title = ListRow(name, content, top, kSectionHeight - 8, TabSpriteNames::row);
    popup::Caption(popup::Stretched("Text", title), text, 30, popup::kGoldText);
    return title;
}

// A card in the grid of a section whose first row starts `top` below the content's top.
CleanButton* Card(GameObject* content, const std::string& name, float top, std::size_t index, int columns, int title) {
    const auto perRow = static_cast<std::size_t>(columns);
    const int column = static_cast<int>(index % perRow);
    const auto row = static_cast<float>(index / perRow);
    GameObject* card = GameObject::Create(name, content, true);
    engine::RectTransform* rect = RectOf(card);
    const float share = 1.f / static_cast<float>(columns);
    rect->anchorMin = {share * static_cast<float>(column), 1};
    rect->anchorMax = {share * static_cast<float>(column + 1), 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {-kCardGap, kCardHeight};
    rect->anchoredPosition = {0, -(top + row * (kCardHeight + kCardGap))};
    popup::Picture(card, TabSpriteNames::card, true)->type = engine::Image::Type::Sliced;
    GameObject* caption = popup::Stretched("Title", card);
    RectOf(caption)->anchorMax = {1, 0};
    RectOf(caption)->SetOffsetMin({8, 12});
    RectOf(caption)->SetOffsetMax({-8, 76});
    engine::Text* text = popup::Caption(caption, title, 22);
    text->wrap = true;
    return card->AddComponent<CleanButton>();
}

}  // namespace

TabPage BuildHelpScreen(GameObject* tabArea) {
    RegisterTutorialSprites();
    TabPage page = BuildTabPage("HelpTab", tabArea, kTextHelp, true);
    auto* help = page.root->AddComponent<HelpSetter>();
    engine::Ref<HelpSetter> setter = help;

    GameObject* list = popup::Stretched("List", page.body);
    list->AddComponent<engine::RectMask>();
    auto* view = list->AddComponent<engine::ScrollRect>();
    view->horizontal = false;
    GameObject* content = GameObject::Create("Content", list, true);
    view->content = RectOf(content);

    float top = 0;
    SectionTitle(content, "Boosters", top, kTextBoosters);
    top += kSectionHeight;
    for (std::size_t i = 0; i < kBoosterTitles.size(); ++i) {
        CleanButton* card = Card(content, "Booster_" + std::to_string(i), top, i, kBoosterColumns, kBoosterTitles[i]);
        popup::Icon(PlacedChild("Picture", card->gameObject(), {0.5f, 1}, {kPictureSize, kPictureSize}, {0, -18}), static_cast<int>(i));
        const int booster = static_cast<int>(i);
        card->onClicked.AddListener([setter, booster] {
            if (HelpSetter* h = setter.Get()) h->OnButton_Help_Item(booster);
        });
    }
    top += RowsHeight(kBoosterTitles.size(), kBoosterColumns) + kCardGap;

    SectionTitle(content, "SpecialBubbles", top, kTextSpecialBubbles);
    top += kSectionHeight;
    const std::vector<BubbleTopic>& topics = BubbleTopics();
    for (std::size_t i = 0; i < topics.size(); ++i) {
        const BubbleTopic topic = topics[i];
        const auto kind = static_cast<std::size_t>(topic.kind);
        const int title = topic.category == 0 ? GlobalDefine::specialBubbleText_0_Title[kind] : GlobalDefine::specialBubbleText_1_Title[kind];
        CleanButton* card = Card(content, "Bubble_" + std::to_string(topic.category) + "_" + std::to_string(topic.kind), top, i, kColumns, title);
        popup::Picture(PlacedChild("Picture", card->gameObject(), {0.5f, 1}, {kPictureSize, kPictureSize}, {0, -18}),
                       TutorialBubbleSpriteName(topic.category, topic.kind));
        card->onClicked.AddListener([setter, topic] {
            HelpSetter* h = setter.Get();
            if (!h) return;
            if (topic.category == 0) h->OnButton_Help_Bubble_0(topic.kind);
            else h->OnButton_Help_Bubble_1(topic.kind);
        });
    }
    top += RowsHeight(topics.size(), kColumns);

    engine::RectTransform* rect = RectOf(content);
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, top + kCardGap};
    return page;
}

}  // namespace scenes
