/*
 * Puts a popup on screen above a dim sheet and takes it away again. Both Open overloads clear the
 * closing flag and build the sheet in AddBackground; Close and Hide meet in StartClose, which
 * starts the animation and the fade and leaves the ending to a coroutine. The sheet and its sprite
 * are released in RemoveBackground, which reopening, closing and destruction share.
 */
#include "ui/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/PopupClose.h"

namespace {

constexpr float kBackgroundFade = 0.2f;  // seconds of real time

// Depth first, the object before its children, so the first match in hierarchy order wins; null
// when no name matches.
engine::GameObject* FindNamed(engine::GameObject* object, std::string_view name) {
    if (object->name == name) return object;
    for (const auto& child : object->children())
        if (engine::GameObject* found = FindNamed(child.get(), name)) return found;
    return nullptr;
}

}  // namespace

engine::GameObject* Popup::FindCanvas() {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (engine::GameObject* found = FindNamed(root, "Canvas")) return found;
    return nullptr;
}

void Popup::Open() {
    // A live stored parent spares the search. Without a canvas the parent stays null and the
    // background is left where it was created.
    if (!m_parent)
        if (engine::GameObject* canvas = FindCanvas()) m_parent = canvas->transform();
    closing = false;
    AddBackground(m_parent.Get());
}

void Popup::Open(engine::Transform* parent) {
    closing = false;
    AddBackground(parent);
}

void Popup::AddBackground(engine::Transform* parent) {
    // A popup opened again after a hide gets a fresh background, never a second one.
    RemoveBackground();
    engine::PixelImage pixel(1, 1);
    pixel.Set(0, 0, engine::Color32::From(backgroundColor));
    backgroundSprite = engine::Sprite::Create(engine::Texture::Create(std::move(pixel)), {}, {0.5f, 0.5f}, 1.f);

    engine::GameObject* background = engine::GameObject::Create("PopupBackground", nullptr, true);
    auto* image = background->AddComponent<engine::Image>();
    image->sprite = backgroundSprite;
    // Drops to invisible with no duration first, so that the fade on the next line has somewhere
    // to rise from.
    image->CrossFadeAlpha(0, 0, true);
    image->CrossFadeAlpha(1, kBackgroundFade, true);
    background->transform()->localScale = engine::Vector3::One();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(background->transform())) rect->Stretch();
    // Must come before SetSiblingIndex, because the index counts among the children of the current
    // parent.
    if (parent) background->SetParent(parent->gameObject(), false);
    // Directly below the popup, so the dim covers everything under it and nothing of it.
    background->SetSiblingIndex(gameObject()->GetSiblingIndex());
    m_background = background;
}

void Popup::RemoveBackground() {
    if (engine::GameObject* background = m_background.Get()) engine::GameObject::Destroy(background);
    m_background = {};
    backgroundSprite.reset();
}

void Popup::Close() { StartClose(true); }

void Popup::Hide() { StartClose(false); }

void Popup::StartClose(bool destroy) {
    // A further Close or Hide during the wait is ignored: the first call decides whether the popup
    // is destroyed or hidden.
    if (closing) return;
    closing = true;
    PlayCloseAnimation(m_animator, *this);
    // With the default times the dim is gone after 0.2 s, well before the popup itself goes at 0.5
    // s.
    if (engine::GameObject* background = m_background.Get())
        if (auto* image = background->GetComponent<engine::Image>()) image->CrossFadeAlpha(0, kBackgroundFade, true);
    StartCoroutine(Co_Close(destroy));
}

engine::Routine Popup::Co_Close(bool destroy) {
    // Real time: popups close also while the game is paused under them.
    co_await engine::WaitRealSeconds{destroyTime};
    // The background is a sibling of the popup, not a child, so destroying or hiding the popup
    // would leave it standing.
    RemoveBackground();
    if (destroy)
        engine::GameObject::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

void Popup::OnDestroy() { RemoveBackground(); }
