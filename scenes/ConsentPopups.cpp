#include "scenes/ConsentPopups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/Format.h"
#include "game/GameManager.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/TabPainting.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupOpener.h"

namespace scenes {

namespace {

using engine::GameObject;
using popup::Frame;

// Text indexes: "Terms and Privacy", the request to agree, the two agreements Korea asks for, "Agree",
// and the links "Terms of Service" and "Privacy Policy".
constexpr int kTextTitle = 243;
constexpr int kTextAsk = 244;
constexpr int kTextAgreeTerms = 245;
constexpr int kTextAgreePrivacy = 246;
constexpr int kTextAgree = 247;
constexpr int kTextTerms = 19;
constexpr int kTextPrivacy = 18;

constexpr float kPanelHeight = 500;
constexpr float kKoreanPanelHeight = 690;
constexpr float kAgreeButtonY = 48;
constexpr float kLinksTop = 230;  // below the panel's top edge

// The two pages the agreement names, side by side, each opened in the browser.
void Links(const Frame& f) {
    const struct {
        const char* name;
        int text;
        float x;
        void (MiddlePopupSetter::*open)();
    } links[] = {{"TermsLink", kTextTerms, -140, &MiddlePopupSetter::OnButton_TermsOfService},
                 {"PrivacyLink", kTextPrivacy, 140, &MiddlePopupSetter::OnButton_PrivacyPolicy}};
    for (const auto& link : links) {
        GameObject* object = PlacedChild(link.name, f.root, {0.5f, 1}, {260, 64}, {link.x, -kLinksTop});
        popup::Picture(object, TabSpriteNames::row, true)->type = engine::Image::Type::Sliced;
        engine::Text* text = popup::Caption(popup::Stretched("Text", object), link.text, 26, popup::kGoldText);
        text->wrap = true;
        popup::Bind(object, f.setter, popup::Call(link.open));
    }
}

// An agreement Korea asks for: a box to tick and what it agrees to.
engine::Toggle* Agreement(const Frame& f, const std::string& name, float top, int text) {
    GameObject* row = PlacedChild(name, f.root, {0.5f, 1}, {520, 96}, {0, -top});
    popup::Picture(row, TabSpriteNames::row, true)->type = engine::Image::Type::Sliced;
    GameObject* box = PlacedChild("Box", row, {0, 0.5f}, {kTickSize, kTickSize}, {18, 0});
    popup::Picture(box, PopupSpriteNames::slot);
    engine::Image* tick = popup::Picture(popup::Stretched("Tick", box), TabSpriteNames::tick);
    engine::Text* caption = popup::Caption(PlacedChild("Text", row, {0, 0.5f}, {430, 84}, {76, 0}), text, 24);
    caption->alignment = engine::TextAlign::MiddleLeft;
    caption->wrap = true;
    auto* toggle = row->AddComponent<engine::Toggle>();
    toggle->graphic = tick;
    return toggle;
}

Frame ConsentFrame(const std::string& path, GameObject* parent, float height) {
    RegisterTabSprites();
    Frame f = popup::PanelFrame(path, parent, height, kTextTitle, kTextAsk);
    f.setter->contentsText->fontSize = 26;  // the request's two lines, each whole
    f.setter->popupType = PopupType::GDPR;
    // Shown by the start-up, which runs the game on: the popup leaves the time scale alone.
    f.setter->doNotChangePauseState = true;
    Links(f);
    return f;
}

GameObject* BuildEuropean(GameObject* parent, const std::string& path) {
    Frame f = ConsentFrame(path, parent, kPanelHeight);
    popup::TextButton(f, "AgreeButton", PopupSpriteNames::buttonGo, kAgreeButtonY, kTextAgree,
                      popup::Call(&MiddlePopupSetter::OnButton_GDPR_EU));
    return f.root;
}

GameObject* BuildKorean(GameObject* parent, const std::string& path) {
    Frame f = ConsentFrame(path, parent, kKoreanPanelHeight);
    f.setter->toggles.emplace_back(Agreement(f, "AgreeTerms", kLinksTop + 70, kTextAgreeTerms));
    f.setter->toggles.emplace_back(Agreement(f, "AgreePrivacy", kLinksTop + 180, kTextAgreePrivacy));
    popup::TextButton(f, "AgreeButton", PopupSpriteNames::buttonGo, kAgreeButtonY, kTextAgree,
                      popup::Call(&MiddlePopupSetter::OnButton_GDPR_KO));
    return f.root;
}

void Register(const std::string& format, const std::string& name, GameObject* (*build)(GameObject*, const std::string&)) {
    const std::string path = Format(format, name);
    engine::Templates::Register(path, [path, build](GameObject* parent) {
        GameObject* popup = build(parent, path);
        // The agreement is read in the player's language: its title and links keep inside their places.
        if (popup) popup::FitTranslatedTexts(popup);
        return popup;
    });
}

}  // namespace

void RegisterConsentPopups(PopupList& popups, GameObject* popupCanvas) {
    popups.agree_GDPR_EU = std::string(ConsentPopupNames::european);
    popups.agree_GDPR_KO = std::string(ConsentPopupNames::korean);
    Register(popups.agree_Format, popups.agree_GDPR_EU, BuildEuropean);
    Register(popups.agree_Format, popups.agree_GDPR_KO, BuildKorean);
    if (!popups.popupOpener_agree) {
        auto* opener = GameObject::Create("PopupOpener_Agree", popups.gameObject())->AddComponent<PopupOpener>();
        opener->defaultParent = popupCanvas->transform();
        popups.popupOpener_agree = opener;
    }
}

}  // namespace scenes
