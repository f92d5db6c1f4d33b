/*
 * Draws the cameras in two steps of the Draw phase, one before the interface and one after it. For
 * each camera it gathers a `DrawList` from the components that are shown, fills the depth and
 * shadow maps if wanted, draws the surfaces into the camera's target and then runs the image
 * effects over the result. The first step also prepares the frame: it creates the device if there
 * is none and resets the triangle count, so it has to run before the second.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <unordered_set>

#include "engine/render/camera.h"
#include "engine/render/camera_effect.h"
#include "engine/render/detail_levels.h"
#include "engine/render/environment.h"
#include "engine/render/gpu/surface_drawer.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_passes.h"
#include "engine/scene/engine.h"
#include "engine/scene/guard.h"

namespace halcyra {
namespace {

// The interface is drawn at 0.
constexpr int kBeforeInterface = -100;
constexpr int kAfterInterface = 100;
// Shadows reach a little behind the eye and far ahead of it.
constexpr float kShadowsAhead = 0.75f;

std::vector<Ref<CameraEffect>> EffectsOf(const Camera& camera) {
    std::vector<Ref<CameraEffect>> effects;
    for (Component* component : camera.GetNode().Components()) {
        // The order of the components on the node becomes the order in which effects are called
        // and applied.
        if (auto* effect = dynamic_cast<CameraEffect*>(component); effect && effect->Shown()) effects.push_back(effect);
    }
    return effects;
}

void Notify(const std::vector<Ref<CameraEffect>>& effects, std::string_view name, void (CameraEffect::*hook)()) {
    for (const Ref<CameraEffect>& effect : effects) {
        // Tested right before the call, so an entry that has become empty while earlier hooks ran
        // is skipped.
        if (effect) Guarded(effect.Get(), name, [&] { (*effect.*hook)(); });
    }
}

void ActivateOutput(const Camera& camera) {
    camera.target ? camera.target->Activate() : RenderTarget::ActivateWindow(camera.PixelSize());
}

std::optional<Color> ClearColorOf(const Camera& camera, const Atmosphere& atmosphere) {
    if (camera.background == Camera::Background::Keep) return std::nullopt;
    // Under a sky the fog colour is the base, and stays visible where no sky material is set.
    return camera.background == Camera::Background::Sky ? atmosphere.fogColor : camera.backgroundColor;
}

}  // namespace

// All that needs a drawing context.
struct Graphics::Device {
    // Declared first and so destroyed last, because `surfaces` keeps a reference to it.
    ProgramLibrary programs;
    SurfaceDrawer surfaces{programs};
    ScreenPasses passes{programs};
    std::shared_ptr<DepthMap> depth;
};

Graphics::Graphics() {
    Engine& engine = Engine::Current();
    // Cleared at the start of a frame's work and not after drawing, as both camera steps read the
    // list.
    engine.AddSystem(Phase::Input, "loose meshes", [this] { looseMeshes_.clear(); });
    // Only this step calls `BeginDrawing`, so the triangle count runs on through the cameras over
    // the interface.
    const auto drawWorld = [this] {
        BeginDrawing();
        DrawCameras(false);
    };
    engine.AddSystem(Phase::Draw, "cameras", drawWorld, kBeforeInterface);
    engine.AddSystem(Phase::Draw, "cameras over the interface", [this] { DrawCameras(true); }, kAfterInterface);
}

// Defined here, where `Device` is complete and can be deleted.
Graphics::~Graphics() = default;

void Graphics::DrawOnce(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material, const Mat4& toWorld,
                        Layer layer) {
    // A missing mesh or material is dropped here, so `Collect` can use both without a test.
    if (mesh && material) looseMeshes_.push_back({std::move(mesh), std::move(material), toWorld, layer});
}

size_t Graphics::TrianglesDrawn() const {
    return device_ ? device_->surfaces.trianglesDrawn : 0;
}

void Graphics::BeginDrawing() {
    if (!device_) device_ = std::make_unique<Device>();
    device_->passes.DropUnused();
    device_->surfaces.trianglesDrawn = 0;
    device_->surfaces.droppedTextureLevels = droppedTextureLevels;
}

void Graphics::DrawCameras(bool overInterface) {
    // The cameras are copied out before any is drawn, because effect hooks run during drawing;
    // each reference is tested again before its use.
    std::vector<Ref<Camera>> due;
    cameras.ForEach([&](Camera& camera) {
        if (camera.overInterface == overInterface) due.push_back(camera);
    });
    // Textures are drawn first, since the window's cameras may show them.
    std::ranges::stable_sort(due, {}, [](Ref<Camera> camera) { return std::pair(!camera->target, camera->depth); });
    for (const Ref<Camera>& camera : due) {
        if (camera) Guarded(camera.Get(), "drawing", [&] { DrawCamera(*camera); });
    }
    // A camera may have left its texture active; what is drawn next belongs in the window.
    RenderTarget::ActivateWindow(Camera::WindowSize());
}

void Graphics::DrawCamera(Camera& camera) {
    const std::vector<Ref<CameraEffect>> effects = EffectsOf(camera);
    // Runs before `Collect`, so changes that the hooks make to the camera or the scene count in
    // this picture.
    Notify(effects, "BeforeCulling", &CameraEffect::BeforeCulling);
    const DrawList list = Collect(camera);

    SurfaceDrawer& surfaces = device_->surfaces;
    if (camera.producesDepth) {
        std::shared_ptr<DepthMap>& depth = device_->depth;
        // One map is shared by the cameras and kept while the size stays the same; each camera
        // that produces depth overwrites it.
        if (!depth || depth->Size() != camera.PixelSize()) {
            depth = std::make_shared<DepthMap>(camera.PixelSize(), DepthMap::Use::Plain);
        }
        surfaces.DrawDepth(list, *depth);
        device_->passes.SetGlobalTexture(Camera::kDepthTexture, depth);
    }
    if (shadows && camera.shadowRadius > 0) {
        // With a radius of 40 the centre lies 30 ahead, so shadows reach from 10 behind the eye to
        // 70 ahead of it.
        const Vec3 center = list.viewpoint.eye + list.viewpoint.Forward() * camera.shadowRadius * kShadowsAhead;
        surfaces.DrawShadows(list, center, camera.shadowRadius);
    }
    // Has to follow the depth and shadow passes, which make their own maps the active target.
    ActivateOutput(camera);
    SurfaceDrawer::Clear(ClearColorOf(camera, list.atmosphere));
    surfaces.Draw(list, camera.background == Camera::Background::Sky);

    // Comes before the image effects, so what the hooks draw into the output is part of the
    // picture that those change.
    Notify(effects, "AfterDrawing", &CameraEffect::AfterDrawing);
    ApplyImageEffects(camera);
}

// The list holds bare pointers to loose meshes and their materials, which `looseMeshes_` owns, so
// it must not outlive this frame.
DrawList Graphics::Collect(const Camera& camera) {
    DrawList list;
    list.viewpoint = camera.GetViewpoint();
    list.atmosphere = camera.ignoresEnvironment ? Atmosphere() : *Environment::instance;
    list.seconds = static_cast<float>(Time::Now());
    lights.ForEach([&](const Light& light) {
        // A camera that ignores the environment takes just the lights whose own node is on a layer
        // it sees. Which layers a light shines on is a separate mask, tested for each item later.
        if (!camera.ignoresEnvironment || camera.layers.Has(light.GetNode().GetLayer())) {
            list.lights.push_back(light.Sample());
        }
    });

    // Has to be filled before the renderers are walked, since it names those whose level of detail
    // this camera does not use.
    std::unordered_set<const Renderer*> otherLevels;
    detailLevels.ForEach([&](const DetailLevels& levels) { levels.AddUnused(camera, otherLevels); });
    renderers.ForEach([&](Renderer& renderer) {
        if (!renderer.Visible() || !camera.layers.Has(renderer.GetNode().GetLayer())) return;
        if (!otherLevels.contains(&renderer)) renderer.Collect(list);
    });
    for (const LooseMesh& loose : looseMeshes_) {
        // The layer test sits in the loop's condition, so a mesh the camera does not see adds no
        // items; otherwise each part becomes one.
        for (size_t part = 0; camera.layers.Has(loose.layer) && part < loose.mesh->Parts().size(); ++part) {
            list.items.push_back({.mesh = loose.mesh.get(),
                                  .part = part,
                                  .material = loose.material.get(),
                                  .toWorld = loose.toWorld,
                                  .bounds = loose.mesh->Bounds().Transformed(loose.toWorld),
                                  .layer = loose.layer.Index()});
        }
    }
    return list;
}

void Graphics::ApplyImageEffects(Camera& camera) {
    ScreenPasses& passes = device_->passes;
    std::shared_ptr<RenderTarget> picture;
    // Asked for anew, since the hooks may have shown or hidden effects since the list in
    // `DrawCamera` was made.
    for (const Ref<CameraEffect>& effect : EffectsOf(camera)) {
        if (!effect || !effect->ChangesPicture()) continue;
        // Captured once, at the first effect that changes the picture; without one, nothing is
        // copied.
        if (!picture) picture = passes.Capture(camera.PixelSize());
        const std::shared_ptr<RenderTarget> output = passes.Borrow(picture->Size());
        // The output becomes the next effect's input only when `Guarded` reports success;
        // otherwise the last good picture is passed on.
        if (Guarded(effect.Get(), "Process", [&] { effect->Process(passes, picture, *output); })) picture = output;
    }
    if (!picture) return;
    ActivateOutput(camera);
    passes.Show(*picture);
}

}  // namespace halcyra
