#include "app/splash/GorvenneIntro.h"

#include "app/splash/SplashTarnvel.h"

REGISTER_COMPONENT(GorvenneIntro);

namespace {

/// How far from its place each part starts.
constexpr std::pair<std::string_view, Vec2> kScatter[] = {
    {"wordTop", {0, 20}},     {"topBush", {0, 30}}, {"owl", {0, -30}},   {"owlPaws", {0, -30}},
    {"wordBottom", {0, -20}}, {"leafR", {0, -10}},  {"leafF", {0, -10}}, {"flowerR", {0, -5}},
    {"flowerL", {0, -5}},     {"bushR", {10, 0}},   {"bushF", {-10, 0}},
};

// The bar's length when the load begins, and when it is complete. The outro fills the rest.
constexpr float kBarAtStart = 0.3f;
constexpr float kBarWhenLoaded = 0.8f;
constexpr float kLoadedProgress = 0.9f;

} // namespace

void GorvenneIntro::ArmForLobby() {
    SplashTarnvel::WaitForIt = false;
    Intro = true;
    SceneToLoad = SceneIndex::kLobby;
}

void GorvenneIntro::ReloadLobby(NodeArg nest) {
    // Without the logo, the lobby comes without its curtain.
    const Ref<Node> logo = Layout::TryInstantiate(Layout::Named<"Prefabs/GorvenneLogo">, nest, "the logo");
    if (!logo) return Scenes::Load(SceneIndex::kLobby);
    ArmForLobby();
    logo->SetScreenPosition({});
}

void GorvenneIntro::Start() {
    GetNode().SetAlpha(1);
    AnimatingLogo = false;
    for (const Ref<Node>& part : allAssets->Children()) parts.push_back({part, part->position, part->color});
    Run(Intro ? PlayIntro() : PlayOutro());
}

void GorvenneIntro::OnDisable() {
    // A scene that is left in the middle of the outro takes the logo with it, and no later logo may come to say that
    // the outro is over: the lobby's own cannot always be built.
    if (std::exchange(playsOutro, false)) AnimatingLogo = false;
}

void GorvenneIntro::Scatter() {
    for (const Part& part : parts) {
        part.node->color = Color::Black;
        part.node->SetScale(0);
    }
    for (const auto& [name, offset] : kScatter) allAssets->Child(name)->position += offset;
    bg->color = Color::Black;
}

Sequence GorvenneIntro::PlayIntro() {
    Scatter();
    loadingBar->SetScale(0);
    co_await While([] { return SplashTarnvel::WaitForIt; });

    const Tween bar = ScaleTo(loadingBar, {kBarAtStart, 0}, 1.2f).Ease(Ease::InOutQuad);
    co_await Seconds(0.1f);
    TintTo(bg, bgColor, 0.5f).Ease(Ease::InOutSine);
    for (const Part& part : parts) {
        MoveTo(part.node, part.position, 0.8f).Ease(Ease::OutElastic);
        TintTo(part.node, part.color, 0.3f);
        ScaleTo(part.node, 1, 0.21f).Ease(Ease::OutBack);
        co_await NextFrame();
    }
    Intro = false;
    co_await bar;
    co_await UpdateBar(Scenes::LoadInBackground(SceneToLoad));
}

Sequence GorvenneIntro::UpdateBar(std::shared_ptr<BackgroundLoad> load) {
    load->held = true;
    for (float progress = 0; progress < 1;) {
        progress = Clamp01(load->progress / kLoadedProgress);
        loadingBar->scale = {Lerp(kBarAtStart, kBarWhenLoaded, progress), 1};
        co_await NextFrame();
    }
    if (waitISBN) co_await Seconds(1.5f);
    waitISBN = false;
    load->held = false;
}

Sequence GorvenneIntro::PlayOutro() {
    AnimatingLogo = playsOutro = true;
    loadingBar->scale = {kBarWhenLoaded, 1};
    co_await NextFrame();

    ScaleTo(loadingBar, 1, 0.3f).Ease(Ease::InQuint);
    co_await Seconds(2 * Time::Delta + 0.1f);
    FadeTo(bg, 0, 1).Ease(Ease::InExpo).OnComplete(this, [this] { Destroy(); });
    co_await Seconds(0.4f);

    for (size_t i = 0; i < parts.size(); ++i) {
        FadeTo(parts[i].node, 0, 0.2f).Ease(Ease::InQuint);
        ScaleTo(parts[i].node, 0.3f, 0.2f).Ease(Ease::InQuint);
        if (i % 2 == 0) co_await NextFrame();
    }
    AnimatingLogo = playsOutro = false;
}
