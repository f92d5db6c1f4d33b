#include "ui/screens/items/ui_random_box_guadian_result.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "app/resources/asset_bundle_manager.h"
#include "app/resources/resource_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "data/records/item_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/tables/item_table.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "engine/platform/user_input.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/skinned_mesh.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/model_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "presentation/screen/fade.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra {
namespace {

constexpr int kHighGrade = 4;
constexpr int kSpecialGrade = 5;
constexpr int kStreams = 3;
constexpr float kAppearHint = 0.5f;
constexpr float kAppearRest = 1.5f;
constexpr float kSpecialPause = 2;
constexpr float kCinemaFade = 0.5f;
// A director that never starts, or never ends, does not hold the player beyond its length and this.
constexpr float kDirectorGrace = 2;
constexpr float kDealBefore = 0.35f;
constexpr float kDealAfter = 0.3f;
constexpr float kStreamDelay = 0.3f;
constexpr float kCardScale = 360;
// A result shorter than a row: how far above the stage's middle its cards stand, as a share of the way to the first
// row's height, and how far under the middle its icons' row stands, in layout pixels.
constexpr float kShortRowRise = 0.55f;
constexpr float kShortRowIconsDrop = 105;
// The middle of a card's face above its foot, in the card's units.
constexpr float kCardMiddle = 0.75f;
constexpr float kCameraSpeed = 4;
// Where the camera stands for a close-up, in the space of the card's position.
constexpr Vec3 kCloseUp{0, 495, 1121};
constexpr Vec2 kCardPicture{76, 132};
// The least size, on the screen, of an icon's name in a grid drawn smaller.
constexpr float kLegibleName = 11;
constexpr int kNameLines = 2;
// What stays, on the screen, between the names of neighbouring icons.
constexpr float kNameGap = 6;
constexpr float kIconGrowth = 3;
constexpr float kIconGrowSeconds = 0.5f;
constexpr std::string_view kSceneBundleExtension = ".scenes";
constexpr std::string_view kTemplateExtension = ".prefab";

Row<XML_Guardian> GuardianRow(int index) {
    return GetTable<XML_Guardian_Table>()->Find(index);
}

int GuardianIndexOf(const ItemData& item) {
    const auto card = item.item_Effect ? FirstRow(item.item_Effect->iut_guardian_card) : nullptr;
    return card ? card->guardian_index : 0;
}

int GuardianGradeOf(const ItemData& item) {
    const auto row = GuardianRow(GuardianIndexOf(item));
    return row ? row->grade : 0;
}

Ref<Node> ByGrade(const std::vector<Ref<Node>>& list, int grade) {
    const auto entry = RowAt(list, grade - 1);
    return entry ? *entry : nullptr;
}

void Show(const Ref<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

// Shows an effect and plays its particles from the beginning.
void Replay(const Ref<Node>& effect) {
    if (!effect) return;
    effect->SetActive(true);
    for (const Ref<ParticleEmitter>& particles : effect->GetAllInTree<ParticleEmitter>()) particles->Restart();
}

Ref<Node> Above(const Ref<Node>& node, int levels) {
    Ref<Node> holder = node;
    for (int i = 0; i < levels && holder; ++i) holder = holder->Parent();
    return holder;
}

// The farthest from its emitter that a particle of `style` is drawn, in the emitter's units: where it is born, how far
// it flies, and half its largest size (the sprites fade out within the circle that their square holds).
float ParticleReach(const ParticleStyle& style) {
    const float life = std::max(style.life.x, style.life.y);
    const float speed = std::max(std::abs(style.speed.x), std::abs(style.speed.y));
    const float size =
        std::max(style.size.x, style.size.y) * std::max(style.grow, 1.0f) * std::max(style.stretch, 1.0f);
    return style.radius + speed * life + std::abs(style.gravity) * life * life / 2 + size / 2;
}

// How far a point lies inside the edges of what `camera` shows from `eye`, in the world's units: the radius of the
// largest ball about it that the picture holds whole. Below 0 the point lies outside.
float RoomAbout(const Camera& camera, Vec3 eye, Vec3 point) {
    const Vec3 seen = glm::inverse(camera.GetNode().Rotation()) * (point - eye);
    const Vec2 off(std::abs(seen.x), std::abs(seen.y));
    if (camera.flatHeight > 0) {
        const Vec2 half = Vec2(camera.Aspect(), 1) * camera.flatHeight / 2.0f;
        return std::min(half.x - off.x, half.y - off.y);
    }
    // Each edge of the picture is a plane through the eye, as steep as half the picture is wide at one unit's distance.
    const Vec2 slope = Vec2(camera.Aspect(), 1) * camera.HeightAt(1) / 2.0f;
    const auto inside = [&](float steep, float aside) {
        return (seen.z * steep - aside) / std::sqrt(1 + steep * steep);
    };
    return std::min(inside(slope.x, off.x), inside(slope.y, off.y));
}

// The monster bundles are searched first, then the built-in resources.
Ref<Node> FindModel(const std::string& path) {
    const std::string asset = path + std::string(kTemplateExtension);
    if (const auto bundle = AssetBundleManager::instance->GetMonsterBundle(asset)) return bundle->LoadTemplate(asset);
    return ResourceManager::instance->Load(path);
}

}  // namespace

// --- The small icon ---

HALCYRA_COMPONENT(UIRandomBoxGuardianResultItem);

void UIRandomBoxGuardianResultItem::Describe(Type<UIRandomBoxGuardianResultItem>& type) {
    type.Base<UIRandomBoxResultIcon>();
}

void UIRandomBoxGuardianResultItem::SetItemData(const Shared<ItemData>& data, std::string_view atlas) {
    if (!data) return;
    const std::string picture = ReplaceAll(data->itemicon, "_inven", "");
    std::string pictureAtlas = UIGame::instance ? UIGame::instance->GetAtlasOfSprite(picture) : std::string(atlas);
    if (pictureAtlas.empty()) pictureAtlas = atlas.empty() ? data->atlas : std::string(atlas);
    IconSpr->SetAtlas(pictureAtlas);
    IconSpr->SetSprite(picture);
    IconSpr->SetSize(kCardPicture);
    GradeBgSpr->SetSprite(CommonUtil::GetItemGradeBGName(data->grade, data->iconeffect));
    SkillHaveSpr->SetActive(false);
    LevelLabel->SetActive(true);
    LevelLabel->SetText(Format("Lv.{0}", std::max<int>(data->itemLevel, 1)));
    CountLabel->SetText(data->itemCount >= 2 ? CommonUtil::ConvertValueStringFormat(data->itemCount) : "");
    nameLabel->SetText(data->item_name);
    UpgradeLabel->SetText("");
    OrginIconName = picture;
    OrginAtlas = pictureAtlas;
    OrginGrade = data->grade;
    OrginIconEfffect = data->iconeffect;
    gacha_special = data->gacha_special;
    GradeIconSpr->SetSprite(CommonUtil::GetItemGradeName(OrginGrade));
    nameLabel->SetActive(false);
    Resize();
    bgBack->SetActive(true);
}

void UIRandomBoxGuardianResultItem::Resize() {
    const bool isHigh = OrginGrade >= kHighGrade || gacha_special == 1;
    bgBack->SetSprite(isHigh ? "cardBack_High" : "cardBack_Low");
    GetNode().SetLocalScale(kOne);
}

void UIRandomBoxGuardianResultItem::Stop() {
    SetActive(true);
    IconSpr->SetActive(true);
    bgBack->SetActive(false);
    GetNode().SetLocalRotation(kNoRotation);
    nameLabel->SetActive(true);
}

void UIRandomBoxGuardianResultItem::Clear() {
    if (!IsFaceDown()) return;
    bgBack->SetActive(false);
    GetNode().SetLocalRotation(kNoRotation);
    RestorePicture();
}

const UIRandomBoxGuardianResultItem::NameHome& UIRandomBoxGuardianResultItem::Home() {
    if (!nameHome_)
        nameHome_ = NameHome{nameLabel->FontSize(), nameLabel->Size(), nameLabel->GetNode().LocalPosition()};
    return *nameHome_;
}

float UIRandomBoxGuardianResultItem::NameRoom(float shownScale) {
    const float fontSize = std::max(Home().fontSize, kLegibleName / shownScale);
    return kNameLines * fontSize * nameLabel->LineHeight() / nameLabel->FontSize();
}

void UIRandomBoxGuardianResultItem::FitName(float shownScale, Vec2 room) {
    const NameHome& home = Home();
    Node& name = nameLabel->GetNode();
    if (shownScale >= 1) {
        nameLabel->SetFontSize(home.fontSize);
        nameLabel->SetSize(home.size);
        name.SetLocalPosition(home.position);
        return;
    }
    // The name stands right under the icon, as wide as the icon's column.
    const Vec2 pivot = nameLabel->Pivot();
    const float top = GetNode().Get<Widget>()->LocalRect().min.y;
    nameLabel->SetFontSize(std::max(home.fontSize, kLegibleName / shownScale));
    nameLabel->SetSize(room);
    // A name of one line stands as close under the icon as one of two.
    const Vec2 size{room.x, std::min(room.y, nameLabel->TextSize().y + 1)};
    nameLabel->SetSize(size);
    name.SetLocalPosition(
        {home.position.x + (pivot.x - 0.5f) * (size.x - home.size.x), top - (1 - pivot.y) * size.y, home.position.z});
}

Routine UIRandomBoxGuardianResultItem::ScaleMove() {
    const Vec3 size = GetNode().LocalScale();
    float grown = 0;
    while (grown < 1) {
        GetNode().SetLocalScale(glm::mix(size * kIconGrowth, size, grown));
        co_await NextFrame();
        grown += Time::Delta() / kIconGrowSeconds;
    }
    GetNode().SetLocalScale(size);
}

// --- A card on the stage ---

HALCYRA_COMPONENT(UIGuardianResultItem);

void UIGuardianResultItem::Describe(Type<UIGuardianResultItem>& type) {
    type.Field("arrAppearEffect", &UIGuardianResultItem::arrAppearEffect);
    type.Field("arrIdleEffect", &UIGuardianResultItem::arrIdleEffect);
    type.Field("arrResultEffect", &UIGuardianResultItem::arrResultEffect);
    type.Field("cardLow", &UIGuardianResultItem::cardLow);
    type.Field("cardHigh", &UIGuardianResultItem::cardHigh);
    type.Field("idleLow", &UIGuardianResultItem::idleLow);
    type.Field("idleHigh", &UIGuardianResultItem::idleHigh);
    type.Field("modelPos", &UIGuardianResultItem::modelPos);
    type.Field("modelStand", &UIGuardianResultItem::modelStand);
    type.Field("specialEffet", &UIGuardianResultItem::specialEffet);
    type.Field("touchEffect", &UIGuardianResultItem::touchEffect);
}

void UIGuardianResultItem::OnCreate() {
    Show(cardLow, false);
    Show(cardHigh, false);
}

int UIGuardianResultItem::Grade() const {
    const auto row = GuardianRow(_guardianIndex);
    return row ? row->grade : 0;
}

Ref<Node> UIGuardianResultItem::CardHolder() const {
    return Above(cardHigh, 2);
}

Ref<Node> UIGuardianResultItem::IdleHolder() const {
    return Above(idleHigh, 1);
}

Ref<Node> UIGuardianResultItem::IdleEffect(int grade) const {
    return ByGrade(arrIdleEffect, grade);
}

void UIGuardianResultItem::HideEffects() {
    for (const auto* list : {&arrAppearEffect, &arrIdleEffect, &arrResultEffect}) {
        for (const Ref<Node>& effect : *list) Show(effect, false);
    }
}

std::vector<Ref<Node>> UIGuardianResultItem::Effects() const {
    std::vector<Ref<Node>> effects;
    for (const auto* list : {&arrAppearEffect, &arrIdleEffect, &arrResultEffect}) {
        effects.insert(effects.end(), list->begin(), list->end());
    }
    effects.insert(effects.end(), {specialEffet, touchEffect, idleLow, idleHigh});
    return effects;
}

void UIGuardianResultItem::StartAction() {
    StartRoutine(CardDirector());
}

// A press on the card: in close-up it opens, otherwise the window brings it close. Holding the finger repeats this,
// which does no harm.
void UIGuardianResultItem::Update() {
    if (UserInput::instance->Touches().empty() || !isClickReady) return;
    const Vec2 pointer = UserInput::instance->PointerPosition();
    const Ray ray = guardianPage ? guardianPage->StageRay(pointer)
                    : viewCamera ? viewCamera->RayThrough(pointer)
                                 : Camera::Main()->RayThrough(pointer);
    const Camera* camera = viewCamera ? viewCamera.Get() : Camera::Main().Get();
    const auto hit = Physics::instance->Raycast(ray, camera ? camera->farClip : INFINITY, LayerMask::Of({"UI_Char"}));
    if (!hit || !hit->collider || hit->collider->GetNode().GetInParents<UIGuardianResultItem>() != this) return;
    if (isSelectCard) {
        isOpenCard = true;
    } else if (guardianPage) {
        guardianPage->SelectCard(this);
    }
}

Routine UIGuardianResultItem::CardDirector() {
    isOpenCard = false;
    isClickReady = false;
    isOpenCardEnd = false;
    const auto row = GuardianRow(_guardianIndex);
    const int grade = row ? row->grade : 0;
    const bool isHigh = grade >= kHighGrade;
    Show(touchEffect, false);
    Show(isHigh ? cardHigh : cardLow, true);
    Show(isHigh ? idleHigh : idleLow, true);

    if (const Ref<Node> appear = ByGrade(arrAppearEffect, grade)) {
        Replay(appear);
        co_await Seconds(kAppearHint);
        Show(touchEffect, true);
        co_await Seconds(kAppearRest);
    }
    isClickReady = true;
    co_await Until([this] { return isOpenCard; });

    Replay(ByGrade(arrIdleEffect, grade));
    const bool isCloseUp = isSelectCard;
    if (isCloseUp && grade >= kSpecialGrade && specialEffet) {
        specialEffet->SetActive(true);
        co_await Seconds(kSpecialPause);
    }
    if (row && !row->cinema.empty()) co_await PlayCinema(row->cinema, isCloseUp);

    // A card without a guardian, or whose model is missing, ends face up: the result still completes.
    if (row) co_await LoadModel(row->path);
    Replay(ByGrade(arrResultEffect, grade));
    if (loadGuardian) {
        loadGuardian->SetParent(modelPos);
        loadGuardian->SetLocalTransform(kZero, kNoRotation, kOne);
        loadGuardian->SetLayerOfTree(GetNode().GetLayer());
        modelPos->SetLocalScale(Vec3(static_cast<float>(row->ui_scale) * 0.01f));
        modelPos->SetLocalPosition(kZero);
        modelPos->SetLocalRotation(kNoRotation);
        skins_ = loadGuardian->GetAllInTree<SkinnedMesh>();
        particles_ = loadGuardian->GetAllInTree<ParticleEmitter>();
        StandModelInTheMiddle();
        Show(touchEffect, false);
        Show(cardLow, false);
        Show(cardHigh, false);
        Show(idleLow, false);
        Show(idleHigh, false);
        for (const Ref<ParticleEmitter>& particles : particles_) particles->GetNode().SetActive(false);
        loadGuardian->SetActive(true);
        if (isCloseUp) co_await FadeModelIn();
        for (const Ref<ParticleEmitter>& particles : particles_) {
            if (particles) particles->GetNode().SetActive(true);
        }
    } else {
        Show(touchEffect, false);
    }
    isOpenCardEnd = true;
}

Routine UIGuardianResultItem::PlayCinema(std::string cinema, bool isCloseUp) {
    const Ref<Fade> fade = viewCamera ? viewCamera->Get<Fade>() : nullptr;
    if (isCloseUp && fade) {
        fade->FadeOut(kCinemaFade);
        co_await Seconds(kCinemaFade);
    }
    const std::string name = ToLower(cinema);
    std::string scene;
    const auto bundle =
        AssetBundleManager::instance->OpenAsssetBundle("tb_scene_" + name + std::string(kSceneBundleExtension));
    if (bundle) {
        co_await While([&] { return bundle->IsLoading(); });
        if (bundle->bundle) {
            for (const std::string& path : bundle->bundle->Paths()) {
                if (path.ends_with(".scene") && Contains(ToLower(path), name)) {
                    scene = path;
                    break;
                }
            }
        }
    } else if (Assets::instance->HasScene(cinema)) {
        scene = cinema;
    }
    // A cinema that is not there is passed over.
    if (!scene.empty() && Assets::instance->HasScene(scene)) co_await WatchDirector(scene);
    if (fade) fade->FadeIn(kCinemaFade);
}

// The longest director of the scene plays it; the scene goes again when it ends, or at once without one.
Routine UIGuardianResultItem::WatchDirector(std::string scene) {
    const Shared<SceneLoad> load = Scenes::LoadAsync(scene, SceneMode::Additive);
    co_await Until([&] { return load->done || load->failed; });
    if (load->failed) co_return;
    co_await NextFrame();
    Ref<Timeline> director;
    for (const Ref<Timeline>& found : Scenes::FindComponents<Timeline>()) {
        if (!director || found->Duration() > director->Duration()) director = found;
    }
    if (director) {
        const float latest = Time::Now() + director->Duration() + kDirectorGrace;
        co_await Until([&] { return !director || director->IsPlaying() || Time::Now() > latest; });
        co_await While([&] { return director && director->IsPlaying() && Time::Now() <= latest; });
    }
    if (Scenes::IsLoaded(scene)) Scenes::Unload(scene);
}

Routine UIGuardianResultItem::LoadModel(std::string path) {
    co_await NextFrame();
    Ref<Node> model = FindModel(path + "_Item");
    if (!model) model = FindModel(path);
    if (model) loadGuardian = Instantiate(model, GetNode().Parent());
    if (loadGuardian) loadGuardian->SetActive(false);
}

// A guardian that hovers is drawn well above its feet, one that stands from them up, and their sizes differ: each is
// moved, across and up or down, so that the box around its drawn triangles, as the camera sees it over the whole
// stage, has its middle on the card's middle; so the rows of guardians are as even as the rows of cards.
void UIGuardianResultItem::StandModelInTheMiddle() {
    if (!modelStand || !modelStand->Parent() || !guardianPage || !viewCamera) return;
    modelStand->SetLocalPosition(kZero);
    const Node& middle = *modelStand->Parent();
    // The corners of the drawn triangles, in the space of the card's middle.
    std::vector<Vec3> corners;
    for (const Ref<SkinnedMesh>& skin : skins_) {
        const Node& node = skin->GetNode();
        const std::shared_ptr<Mesh> pose = skin->Bake();
        std::vector<bool> isDrawn(pose->Vertices().size());
        for (const uint32_t index : pose->Indices()) isDrawn[index] = true;
        for (size_t k = 0; k < isDrawn.size(); ++k) {
            if (!isDrawn[k]) continue;
            corners.push_back(middle.ToLocal(node.Position() + node.Rotation() * pose->Vertices()[k].position));
        }
    }
    if (corners.empty()) return;

    // Where the camera sees a point: across and up, each over the distance along its view.
    const Vec3 eyeInWorld = guardianPage->StageEye();
    const Quat turn = viewCamera->GetNode().Rotation();
    const Vec3 eye = middle.ToLocal(eyeInWorld);
    const auto direction = [&](Vec3 axis) { return middle.ToLocal(eyeInWorld + turn * axis) - eye; };
    const Vec3 across = direction({1, 0, 0});
    const Vec3 up = direction({0, 1, 0});
    Vec3 ahead = direction({0, 0, 1});
    if (glm::dot(ahead, -eye) < 0) ahead = -ahead;
    const auto seen = [&](Vec3 point) {
        const Vec3 line = point - eye;
        const float depth = std::max(glm::dot(ahead, line), std::numeric_limits<float>::epsilon());
        return Vec2(glm::dot(across, line), glm::dot(up, line)) / depth;
    };
    const auto seenMiddle = [&](Vec2 shift) {
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (const Vec3& corner : corners) {
            const Vec2 place = seen(corner + Vec3(shift, 0));
            low = glm::min(low, place);
            high = glm::max(high, place);
        }
        return (low + high) / 2.0f;
    };

    // The middle as seen moves nearly in proportion to the shift, so a few steps of Newton's method find the shift that
    // puts it on the card's middle.
    constexpr float kStep = 0.01f;
    const Vec2 target = seen(kZero);
    const glm::mat2 slope((seen({kStep, 0, 0}) - target) / kStep, (seen({0, kStep, 0}) - target) / kStep);
    if (std::abs(glm::determinant(slope)) < std::numeric_limits<float>::epsilon()) return;
    const glm::mat2 inverse = glm::inverse(slope);
    Vec2 shift(0);
    for (int step = 0; step < 3; ++step) shift += inverse * (target - seenMiddle(shift));
    modelStand->SetLocalPosition(Vec3(shift, 0));
}

Routine UIGuardianResultItem::FadeModelIn() {
    std::vector<std::shared_ptr<Material>> materials;
    for (const Ref<SkinnedMesh>& skin : skins_) {
        for (const auto& material : skin->GetMaterials()) materials.push_back(material);
    }
    float shown = 0;
    while (shown < 1) {
        for (const auto& material : materials) material->SetMainColor(Color(shown, shown, shown, shown));
        co_await NextFrame();
        shown += Time::Delta();
    }
    for (const auto& material : materials) material->SetMainColor(kWhite);
}

// --- The window ---

HALCYRA_COMPONENT(UIRandomBoxGuadianResult);

void UIRandomBoxGuadianResult::Describe(Type<UIRandomBoxGuadianResult>& type) {
    type.Base<UIRandomBoxResult>();
    type.Field("stageView", &UIRandomBoxGuadianResult::stageView);
    type.Field("itemAtlas", &UIRandomBoxGuadianResult::itemAtlas).Optional();
    type.Field("arrGuardianPos", &UIRandomBoxGuadianResult::arrGuardianPos);
    type.Field("GuardianViewCamera", &UIRandomBoxGuadianResult::GuardianViewCamera);
    type.Field("CardAppearEffect1", &UIRandomBoxGuadianResult::CardAppearEffect1);
    type.Field("CardAppearEffect2", &UIRandomBoxGuadianResult::CardAppearEffect2);
    type.Field("lightPos", &UIRandomBoxGuadianResult::lightPos);
    type.Field("selectCloseBtn", &UIRandomBoxGuadianResult::selectCloseBtn);
    type.Field("guardianNameLabel", &UIRandomBoxGuadianResult::guardianNameLabel);
    type.Field("guardianGradeSpr", &UIRandomBoxGuadianResult::guardianGradeSpr);
    type.Field("gradeSlotEffect", &UIRandomBoxGuadianResult::gradeSlotEffect);
    type.Method("SelectClose", &UIRandomBoxGuadianResult::SelectClose);
}

void UIRandomBoxGuadianResult::AddItem(const Shared<ItemData>& itemdata) {
    itemList.push_back(itemdata);
    --overItemCount;
}

int UIRandomBoxGuadianResult::compareCard(const Shared<ItemData>& p1, const Shared<ItemData>& p2) {
    const int grade1 = GuardianGradeOf(*p1);
    const int grade2 = GuardianGradeOf(*p2);
    return grade1 < grade2 ? 1 : grade1 > grade2 ? -1 : 0;
}

void UIRandomBoxGuadianResult::StartDirection() {
    if (overItemCount > 0 || !iconList.empty() || itemList.empty()) return;
    std::ranges::stable_sort(itemList, [](const auto& a, const auto& b) { return compareCard(a, b) < 0; });
    closeObj->SetActive(false);
    rebuyBtnObj->SetActive(false);
    AllClearBtnObj->SetActive(false);
    // More cards than places are left out; the icons and the cards stay in step.
    const size_t shown = std::min(itemList.size(), arrGuardianPos.size());
    for (size_t k = 0; k < shown; ++k) {
        const Shared<ItemData>& item = itemList[k];
        const auto icon = UIObjectPool::instance->Open<UIRandomBoxGuardianResultItem>(
            UI_TYPE::RANDOMBOXRESULTICON_GUARDIAN, itemGrid->GetNode());
        const auto card = UIObjectPool::instance->Open<UIGuardianResultItem>(
            UI_TYPE::RANDOMBOXRESULTICON_GUARDIAN_MODEL, arrGuardianPos[k]);
        if (!icon || !card) {
            if (icon) icon->GetNode().DestroyNow();
            if (card) card->GetNode().DestroyNow();
            continue;
        }
        icon->GetNode().SetLocalTransform(kZero, kNoRotation, kOne);
        icon->SetItemData(item, itemAtlas);
        iconList.push_back(icon);
        card->GetNode().SetLocalTransform(kZero, kNoRotation, Vec3(kCardScale));
        card->GetNode().SetLayerOfTree(arrGuardianPos[k]->GetLayer());
        card->viewCamera = GuardianViewCamera;
        card->SetGuardianIndex(GuardianIndexOf(*item));
        card->guardianCard = icon;
        card->guardianPage = this;
        guardianList.push_back(card);
    }
    count = static_cast<int>(iconList.size());
    FrameCards(shown);
    // Each icon joins the grid, in the place laid out for it, as its card is opened.
    for (const auto& icon : iconList) icon->SetActive(false);
    if (guardianList.empty()) return ShowWayOut();
    streamsLeft_ = kStreams;
    StartRoutine(StartAction1());
    StartRoutine(StartAction2());
    dealing_ = StartRoutine(StartAction3());
}

Routine UIRandomBoxGuadianResult::DealStream(int stream) {
    co_await Seconds(kStreamDelay * static_cast<float>(stream - 1));
    for (int p = static_cast<int>(arrGuardianPos.size()) - stream; p >= 0; p -= kStreams) {
        if (static_cast<size_t>(p) >= guardianList.size()) continue;
        const Ref<UIGuardianResultItem> card = guardianList[static_cast<size_t>(p)];
        const Ref<Node> low = RowAt(CardAppearEffect1, p) ? CardAppearEffect1[static_cast<size_t>(p)] : nullptr;
        const Ref<Node> high = RowAt(CardAppearEffect2, p) ? CardAppearEffect2[static_cast<size_t>(p)] : nullptr;
        const bool isHigh = card && card->Grade() >= kHighGrade;
        Show(low ? low->Parent() : nullptr, true);
        Show(high, isHigh);
        Show(low, !isHigh);
        co_await Seconds(kDealBefore);
        if (card) card->StartAction();
        co_await Seconds(kDealAfter);
        Show(low ? low->Parent() : nullptr, false);
        Show(high, false);
        Show(low, false);
    }
    // Turn-all waits for the whole deal: a card told to open before it is dealt would forget it.
    if (--streamsLeft_ == 0) {
        dealing_ = nullptr;
        if (!IsCloseUp()) AllClearBtnObj->SetActive(true);
    }
    LayOutButtons();
}

void UIRandomBoxGuadianResult::SelectCard(Ref<UIGuardianResultItem> selectCard) {
    if (coSelectCard || !selectCard) return;
    Show(selectCard->touchEffect, false);
    coSelectCard = StartRoutine(RunSelectCard(selectCard));
}

void UIRandomBoxGuadianResult::SelectClose() {
    isSelectClose = true;
    selectCloseBtn->SetActive(false);
}

void UIRandomBoxGuadianResult::ShowOthers(const Ref<UIGuardianResultItem>& selected, bool show) {
    for (const Ref<UIGuardianResultItem>& card : guardianList) {
        if (!card || card == selected) continue;
        card->HideEffects();
        if (show && card->isOpenCard) Show(card->IdleEffect(card->Grade()), true);
        Show(card->modelPos, show);
        Show(card->CardHolder(), show);
        Show(card->IdleHolder(), show);
    }
}

Routine UIRandomBoxGuadianResult::RunSelectCard(Ref<UIGuardianResultItem> selectCard) {
    isSelectClose = false;
    ShowOthers(selectCard, false);
    itemGrid->GetNode().SetActive(false);
    AllClearBtnObj->SetActive(false);

    const Node& cameraParent = *GuardianViewCamera->GetNode().Parent();
    // A smaller card is come to as much closer, so that it fills the close-up as a full-size one does.
    const Vec3 target = cameraParent.ToLocal(selectCard->GetNode().Parent()->ToWorld(kCloseUp * crowding_));
    const Vec3 origin = GuardianViewCamera->GetNode().LocalPosition();
    stageCamera_ = origin;
    co_await MoveCamera(origin, target, true);
    if (!selectCard) co_return;
    selectCard->isSelectCard = true;

    co_await Until([&] { return !selectCard || selectCard->isOpenCard; });
    co_await Until([&] { return !selectCard || selectCard->isOpenCardEnd; });
    if (selectCard) ShowCloseUpCaption(selectCard->guardianIndex());
    selectCloseBtn->SetActive(true);
    LayOutButtons();
    co_await Until([this] { return isSelectClose; });
    Show(guardianNameLabel ? &guardianNameLabel->GetNode() : nullptr, false);
    Show(guardianGradeSpr ? &guardianGradeSpr->GetNode() : nullptr, false);
    Show(gradeSlotEffect, false);
    co_await MoveCamera(origin, target, false);

    const bool isAnyClosed =
        std::ranges::any_of(guardianList, [](const auto& card) { return card && !card->isOpenCardEnd; });
    itemGrid->GetNode().SetActive(true);
    if (selectCard && selectCard->guardianCard) selectCard->guardianCard->Stop();
    AllClearBtnObj->SetActive(isAnyClosed);
    ShowOthers(selectCard, true);
    coSelectCard = nullptr;
    LayOutButtons();
}

// The opened guardian's name and grade over its model, as its icon shows them once the close-up ends.
void UIRandomBoxGuadianResult::ShowCloseUpCaption(int guardianIndex) {
    const auto guardian = GuardianRow(guardianIndex);
    if (!guardian) return;
    if (guardianNameLabel) {
        guardianNameLabel->SetText(guardian->name);
        guardianNameLabel->SetActive(true);
    }
    if (guardianGradeSpr) {
        guardianGradeSpr->SetSprite(CommonUtil::GetItemGradeName(guardian->grade));
        guardianGradeSpr->SetActive(true);
    }
}

Routine UIRandomBoxGuadianResult::MoveCamera(Vec3 from, Vec3 to, bool toward) {
    Node& camera = GuardianViewCamera->GetNode();
    for (float t = toward ? 0.0f : 1.0f; toward ? t < 1 : t > 0;
         t += (toward ? 1 : -1) * kCameraSpeed * Time::Delta()) {
        camera.SetLocalPosition(glm::mix(from, to, t));
        co_await NextFrame();
    }
    camera.SetLocalPosition(toward ? to : from);
}

// The low cards open where they lie; the high ones wait to be brought close.
Routine UIRandomBoxGuadianResult::AllClearRoutine() {
    AllClearBtnObj->SetActive(false);
    LayOutButtons();
    for (auto p = static_cast<int>(guardianList.size()) - 1; p >= 0; --p) {
        const Ref<UIGuardianResultItem> card = guardianList[static_cast<size_t>(p)];
        if (!card || card->Grade() >= kHighGrade) continue;
        co_await Until([&] { return !card || card->isClickReady; });
        if (!card) continue;
        card->isOpenCard = true;
        co_await Until([&] { return !card || card->isOpenCardEnd; });
        if (card && card->guardianCard) card->guardianCard->Stop();
    }
}

// Once every card is open, and no close-up runs, the player may leave or buy again.
void UIRandomBoxGuadianResult::Update() {
    if (guardianList.empty() || IsCloseUp()) return;
    if (!std::ranges::all_of(guardianList, [](const auto& card) { return card && card->isOpenCardEnd; })) return;
    const bool wasShown = closeObj->ActiveSelf() && (!isStoreRandom || rebuyBtnObj->ActiveSelf());
    closeObj->SetActive(true);
    if (isStoreRandom && !rebuyBtnObj->ActiveSelf()) {
        ShowRebuyPrice();
        rebuyBtnObj->SetActive(true);
    }
    if (!wasShown) LayOutButtons();
}

void UIRandomBoxGuadianResult::LateUpdate() {
    KeepEffectsInView();
}

// No glow of the stage is cut by the edge of its picture: each effect is drawn as large as the card with the least room
// about it on the stage leaves that kind of effect, so the cards' effects stay alike, and no larger than its own place
// leaves it in the present view, as in a close-up. An effect is never drawn larger than the template has it.
void UIRandomBoxGuadianResult::KeepEffectsInView() {
    if (!GuardianViewCamera || guardianList.empty()) return;
    const Camera& camera = *GuardianViewCamera;
    const Vec3 stageEye = StageEye();
    const Vec3 eye = camera.GetNode().Position();
    // How much of its size an effect keeps to fit about its place, as seen from `from`.
    const auto fit = [&](const Ref<Node>& effect, Vec3 from) {
        const Ref<ParticleEmitter> particles = effect ? effect->Get<ParticleEmitter>() : nullptr;
        const Ref<Node> holder = effect ? effect->Parent() : nullptr;
        const float reach = particles && holder ? ParticleReach(*particles) * holder->Scale().x : 0;
        return reach > 0 ? RoomAbout(camera, from, effect->Position()) / reach : std::numeric_limits<float>::max();
    };
    const auto keep = [&](const std::vector<Ref<Node>>& alike) {
        float onStage = 1;
        for (const Ref<Node>& effect : alike) onStage = std::min(onStage, fit(effect, stageEye));
        for (const Ref<Node>& effect : alike) {
            if (effect) effect->SetLocalScale(Vec3(std::clamp(std::min(onStage, fit(effect, eye)), 0.0f, 1.0f)));
        }
    };
    std::vector<std::vector<Ref<Node>>> kinds;
    for (const Ref<UIGuardianResultItem>& card : guardianList) {
        if (!card) continue;
        const std::vector<Ref<Node>> effects = card->Effects();
        kinds.resize(std::max(kinds.size(), effects.size()));
        for (size_t k = 0; k < effects.size(); ++k) kinds[k].push_back(effects[k]);
    }
    const size_t places = std::min(guardianList.size(), arrGuardianPos.size());
    for (const auto* appear : {&CardAppearEffect1, &CardAppearEffect2}) {
        kinds.emplace_back(appear->begin(), appear->begin() + static_cast<ptrdiff_t>(std::min(places, appear->size())));
    }
    for (const std::vector<Ref<Node>>& alike : kinds) keep(alike);
}

// The cards go only once the re-buy's checks have passed, so a refused one leaves the result as it was.
void UIRandomBoxGuadianResult::ClearForRebuy() {
    DestroyCards();
}

void UIRandomBoxGuadianResult::DestroyCards() {
    coSelectCard.Stop();
    coSelectCard = nullptr;
    for (const Ref<Node>& place : arrGuardianPos) {
        while (place->ChildCount() > 0) place->Child(0)->DestroyNow();
    }
    itemList.clear();
    guardianList.clear();
    selectCloseBtn->SetActive(false);
    itemGrid->GetNode().SetActive(true);
}

// The cards that did come are dealt; with none, the window can be closed.
void UIRandomBoxGuadianResult::OnWaitTimedOut() {
    overItemCount = 0;
    if (iconList.empty() && !itemList.empty()) return StartDirection();
    if (!isDealing()) ShowWayOut();
}

// The rows that hold cards stand in the middle of the stage's height, level with the icons' rows, however many they
// are. A result of one row stands in the middle of the stage's width too, where the icons leave it room; the rows of
// a fuller one keep to the left of the icons, and a short last row stands about the middle of the full rows. A result
// larger than the template's first block of places is dealt in longer rows of smaller cards over the same part of
// the stage, and its icons take as many columns, smaller, beside it.
void UIRandomBoxGuadianResult::FrameCards(size_t shown) {
    const Ref<Node> rig = GuardianViewCamera->GetNode().Parent();
    if (!rig || shown == 0) return;
    if (!rigHome_) rigHome_ = rig->LocalPosition();
    if (placeHomes_.empty()) {
        for (const Ref<Node>& place : arrGuardianPos) placeHomes_.push_back(place->LocalPosition());
    }
    const auto appearHolder = [&](size_t k) {
        return RowAt(CardAppearEffect1, static_cast<int>(k)) ? CardAppearEffect1[k]->Parent() : nullptr;
    };
    if (appearHomes_.empty()) {
        for (size_t k = 0; k < arrGuardianPos.size(); ++k) {
            const Ref<Node> holder = appearHolder(k);
            appearHomes_.push_back(holder ? holder->LocalPosition() : kZero);
        }
    }
    const auto middle = [&](size_t from, size_t to, int axis) {
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (size_t k = from; k < to; ++k) {
            low = std::min(low, placeHomes_[k][axis]);
            high = std::max(high, placeHomes_[k][axis]);
        }
        return (low + high) / 2;
    };
    // The template's first places make a block of full rows: as many in a row as stand level with the first, as many
    // rows as stand in the first one's column.
    const auto rowLength =
        static_cast<size_t>(std::ranges::count(placeHomes_, placeHomes_[0].y, [](Vec3 at) { return at.y; }));
    const size_t rows =
        std::max<size_t>(1, std::ranges::count_if(placeHomes_, [&](Vec3 at) { return at.x == placeHomes_[0].x; }));
    const size_t block = std::min(placeHomes_.size(), rowLength * rows);
    const Vec3 appearOffset = appearHomes_.empty() ? kZero : appearHomes_[0] - placeHomes_[0];

    // The first block is laid out as the template has it; a larger result takes `columns` by `lines` cells over the
    // block's span. Its icons take as many columns, as small as the icons' side needs them.
    size_t columns = rowLength;
    size_t lines = rows;
    if (shown > block) {
        while (columns * rows < shown && columns < 2 * rowLength) ++columns;
        if (columns * rows < shown) columns = 2 * rowLength;
        lines = (shown + columns - 1) / columns;
    }
    itemGrid->SetColumns(static_cast<int>(columns));
    itemGrid->GetNode().SetLocalScale(kOne);
    if (!cellHome_) cellHome_ = itemGrid->Cell();
    if (!gridHome_) gridHome_ = itemGrid->GetNode().LocalPosition();
    itemGrid->GetNode().SetLocalPosition(*gridHome_);
    // Icons drawn smaller keep names that read: their cells grow taller by what the names need below the icons, and
    // the grid is fitted again, a few times, since the names need the more the smaller it is drawn.
    const auto icon = iconList.empty() ? nullptr : static_cast<UIRandomBoxGuardianResultItem*>(iconList[0].Get());
    const float iconHeight = icon ? icon->GetNode().Get<Widget>()->Height() : 0;
    Vec2 cell = *cellHome_;
    float iconScale = 1;
    const Ref<Widget> room = itemGrid->GetNode().Parent() ? itemGrid->GetNode().Parent()->Get<Widget>() : nullptr;
    for (int pass = 0; pass < 4; ++pass) {
        itemGrid->SetCell(cell);
        itemGrid->Reposition();
        const Vec2 iconBlock = itemGrid->ContentRect().Size();
        if (shown <= block || !room || iconBlock.x <= 0 || iconBlock.y <= 0) break;
        const Vec2 fits = room->LocalRect().Size() / iconBlock;
        iconScale = std::min({1.0f, fits.x, fits.y});
        if (iconScale >= 1 || !icon) break;
        cell.y = std::max(cellHome_->y, iconHeight + icon->NameRoom(iconScale));
    }
    itemGrid->GetNode().SetLocalScale(Vec3(iconScale, iconScale, 1));
    // A name may be as wide as its column, from the middle of the gap on its left to that on its right, short of
    // its neighbours' names, and the names of the outer columns keep within the icons' room.
    const float blockWidth = itemGrid->ContentRect().Size().x;
    const float column = columns > 1 ? (blockWidth - cell.x) / static_cast<float>(columns - 1) : cell.x;
    const float roomWidth = room ? room->Width() / iconScale : blockWidth;
    const Vec2 nameRoom{std::min(column - kNameGap / iconScale, cell.x + roomWidth - blockWidth), cell.y - iconHeight};
    for (const Ref<UIRandomBoxResultIcon>& each : iconList) {
        static_cast<UIRandomBoxGuardianResultItem*>(each.Get())->FitName(iconScale, nameRoom);
    }
    // How much further apart the icons' rows are than the template's.
    const float rowPitch = iconScale * cell.y / cellHome_->y;
    // The cards are as much smaller as their cells, and no larger than their icons, whose rows they stand level with.
    crowding_ = std::min(iconScale,
                         static_cast<float>(std::max(rowLength, rows)) / static_cast<float>(std::max(columns, lines)));
    // The block's rows lie further apart at the top, as the camera sees them: a row's height goes along the curve
    // through the template's first, middle and last rows.
    const auto rowHeight = [&](float along) {
        const float top = placeHomes_[0].y;
        const float centre = placeHomes_[(rows / 2) * rowLength].y;
        const float bottom = placeHomes_[(rows - 1) * rowLength].y;
        return top * (1 - along) * (1 - 2 * along) + centre * 4 * along * (1 - along) +
               bottom * along * (2 * along - 1);
    };
    const float pitch = rowLength > 1 ? placeHomes_[0].x - placeHomes_[1].x : 0;
    const float leftEdge = placeHomes_[0].x + pitch / 2;
    const auto seat = [&](size_t k) {
        if (shown <= block) return placeHomes_[k];
        const size_t line = k / columns;
        const size_t column = k % columns;
        const size_t inLine = std::min(columns, shown - line * columns);
        const float cell = pitch * static_cast<float>(rowLength) / static_cast<float>(columns);
        // A short last line stands about the middle of the full ones.
        const float start = static_cast<float>(columns - inLine) * cell / 2;
        const float x = leftEdge - start - cell * (static_cast<float>(column) + 0.5f);
        // The template's rows are one icon row apart; these are one smaller icon row apart, about the middle row.
        const float fromMiddle = static_cast<float>(line) - static_cast<float>(lines - 1) / 2;
        const float along = 0.5f + fromMiddle * rowPitch / static_cast<float>(std::max<size_t>(rows - 1, 1));
        // A card stands on its place: a smaller one stands higher, so that its middle is where a full one's is.
        return Vec3(x, rowHeight(along) + kCardMiddle * kCardScale * (1 - crowding_), placeHomes_[0].z);
    };
    // Each card's appear effect goes with its place.
    const auto movePlace = [&](size_t k, Vec3 at) {
        arrGuardianPos[k]->SetLocalPosition(at);
        if (const Ref<Node> holder = appearHolder(k)) {
            holder->SetLocalPosition(at + appearOffset * crowding_);
            holder->SetLocalScale(Vec3(crowding_));
        }
    };
    const size_t all = placeHomes_.size();
    for (size_t k = 0; k < all; ++k) movePlace(k, k < shown ? seat(k) : placeHomes_[k]);
    for (const Ref<UIGuardianResultItem>& card : guardianList) {
        if (card) card->GetNode().SetLocalScale(Vec3(kCardScale * crowding_));
    }
    const size_t inLastRow = shown % rowLength;
    if (shown <= block && shown > rowLength && inLastRow != 0) {
        const float shift = middle(0, rowLength, 0) - middle(shown - inLastRow, shown, 0);
        for (size_t k = shown - inLastRow; k < shown; ++k) movePlace(k, placeHomes_[k] + Vec3(shift, 0, 0));
    }
    if (shown > block) {
        rig->SetLocalPosition(*rigHome_);
        return;
    }
    // The camera looks straight ahead from its holder: the holder above the row's middle shows the row in the middle.
    const bool isShortRow = shown < rowLength;
    const float across =
        isShortRow ? middle(0, shown, 0) - GuardianViewCamera->GetNode().LocalPosition().x : rigHome_->x;
    const float rise = isShortRow ? kShortRowRise : 1.0f;
    rig->SetLocalPosition({across, rigHome_->y + rise * (middle(0, shown, 1) - middle(0, block, 1)), rigHome_->z});
    if (!isShortRow) return;
    // A short row and its icons stand as one group in the middle of the stage: the cards above its middle, their icons
    // in a row under them.
    const Ref<Widget> stage = room && room->GetNode().Parent() ? room->GetNode().Parent()->Get<Widget>() : nullptr;
    if (!room || !stage) return;
    const float toMiddle = stage->WorldRect().Center().x - room->WorldRect().Center().x;
    itemGrid->GetNode().SetLocalPosition(*gridHome_ + Vec3(toMiddle, -kShortRowIconsDrop, 0));
}

Vec3 UIRandomBoxGuadianResult::StageEye() const {
    const Node& camera = GuardianViewCamera->GetNode();
    const Ref<Node> rig = camera.Parent();
    if (!IsCloseUp() || !stageCamera_ || !rig) return camera.Position();
    return rig->ToWorld(*stageCamera_);
}

Ray UIRandomBoxGuadianResult::StageRay(Vec2 pixels) const {
    if (stageView) return stageView->RayThrough(Canvas::FromPixels(pixels));
    return GuardianViewCamera->RayThrough(pixels);
}

void UIRandomBoxGuadianResult::OnShow() {
    SetUpStage();
}

// Hiding only puts the world back; the close button closes.
void UIRandomBoxGuadianResult::OnHide() {
    TearDownStage();
}

void UIRandomBoxGuadianResult::OnDestroy() {
    TearDownStage();
}

void UIRandomBoxGuadianResult::SetUpStage() {
    if (isStageSet_) return;
    isStageSet_ = true;
    Environment& environment = *Environment::instance;
    SaveAmbientMode = environment.ambientMode;
    SaveAmbientColor = environment.ambientColor;
    environment.ambientMode = Atmosphere::Ambient::Flat;
    environment.ambientColor = kBlack;
    if (UIGameMenu::instance) {
        for (const auto& screen : UIGameMenu::instance->uilist) {
            if (!screen.obj || screen.obj == &GetNode()) continue;
            if (const auto panel = screen.obj->Get<Panel>()) {
                panel->SetAlpha(0);
                fadedPanels_.push_back(panel);
            } else if (screen.obj->ActiveSelf()) {
                screen.obj->SetActive(false);
                hiddenScreens_.push_back(screen.obj);
            }
        }
    }
    Show(lightPos, false);
    sceneLight.clear();
    for (const Ref<Light>& light : Scenes::FindComponents<Light>()) {
        if (!light->GetNode().Active()) continue;
        light->GetNode().SetActive(false);
        sceneLight.push_back(light);
    }
    Show(lightPos, true);
}

void UIRandomBoxGuadianResult::TearDownStage() {
    if (!isStageSet_) return;
    isStageSet_ = false;
    Environment& environment = *Environment::instance;
    environment.ambientMode = SaveAmbientMode;
    environment.ambientColor = SaveAmbientColor;
    for (const Ref<Light>& light : sceneLight) {
        if (light) light->GetNode().SetActive(true);
    }
    sceneLight.clear();
    if (!UIGameMenu::instance) return;
    for (const Ref<Panel>& panel : std::exchange(fadedPanels_, {})) {
        if (panel) panel->SetAlpha(1);
    }
    for (const Ref<Node>& screen : std::exchange(hiddenScreens_, {})) {
        if (screen) screen->SetActive(true);
    }
}

}  // namespace halcyra
