#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "animation/library/fla_loader.h"
#include "animation/library/records.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace animation {

class Layer;

namespace Fla {

class SymbolInstanceDelegate;

/// The animation player: shows one library symbol on its object, plays it in animation frames
/// when told, and redraws it into one mesh per material when its picture changes. Edits of the
/// symbol data reach every player of that symbol until `MakeLocal` gives this one a copy.
class SymbolInstance : public platform::Component {
    KEL_COMPONENT(SymbolInstance)
public:
    static constexpr float kFramesPerSecond = 24;

    /// A run of triangles drawn with one material.
    struct SubMesh {
        std::vector<int> indices;
        std::shared_ptr<platform::Material> material;
    };

    int renderOrder = -1;
    platform::Handle<platform::Renderer> renderer;
    platform::Color instanceColor = platform::Color::White();
    glm::vec3 initPosition{0};
    Loop loop = Loop::Loop;
    float firstFrame = 0;
    bool open = false;
    bool opened = false;
    std::shared_ptr<InternalSymbol> symbol;
    platform::Handle<FLALoader> loader;
    bool update = true;  ///< a new player draws its first picture
    bool animFinished = false;
    std::shared_ptr<platform::Mesh> myMesh;
    bool soundEffectsEnabled = false;
    bool randomizeSoundEffects = true;
    /// The layers whose frame sounds fire; none for every layer.
    std::shared_ptr<std::vector<std::string>> soundLayers;
    /// The player edits a copy of its symbol of its own. A duplicate starts without: it shares
    /// the original's copy until it makes its own, so that pooled pieces cloned from a template
    /// that made one do not all edit the same.
    struct Localized {
        bool value = false;
        Localized() = default;
        Localized(const Localized&) {}
        Localized& operator=(const Localized&) { return *this; }
    } localized;
    int lastUpdate = -1;
    float lastFrame = -1;
    std::vector<platform::Handle<platform::MeshRenderer>> meshRenderers;
    std::vector<std::shared_ptr<platform::Mesh>> meshes;
    float playbackTime = -1;
    float startTime = -1;
    float endTime = -1;
    bool playing = false;
    bool looping = false;
    float playbackFPS = kFramesPerSecond;

    // Drawing buffers shared by every player in turn.
    static std::vector<glm::vec3> vertices;
    static std::vector<glm::vec2> uvs;
    static std::vector<platform::Color> colors;
    static std::vector<SubMesh> submeshes;
    static int submeshIdx;

    ~SymbolInstance() override = default;

    // Playback; each takes effect at the next per-frame step.
    void Play() { Play(-1, -1, false); }
    void Play(bool loop) { Play(-1, -1, loop); }
    void Play(float startTime, float endTime, bool loop);
    void PlayReverse() { PlayReverse(-1, -1, false); }
    void PlayReverse(float startTime, float endTime, bool loop);
    void PlayAnimation(const std::string& animName, bool loop = false);
    void PlayAnimationReverse(const std::string& animName, bool loop = false);
    void StopAnimation();

    float FirstFrame() const { return firstFrame; }
    void SetFirstFrame(float frame);
    /// Shows or hides the player's object. A hidden player is also switched off, so that an
    /// expanded parent's redraw, which turns on the objects of its spans, leaves it hidden.
    void SetShown(bool shown);
    platform::Color InstanceColor() const { return instanceColor; }
    void SetInstanceColor(platform::Color color);
    /// The `Layer` of the parent object in an expanded tree, or none.
    animation::Layer* GetLayer();
    const std::vector<platform::Handle<platform::MeshRenderer>>& MeshRenderers() const {
        return meshRenderers;
    }
    platform::Bounds GetBounds() const;

    // Edits of the symbol data; each requests a redraw.
    void SetLayerVisible(const std::string& layer, bool visible);
    void SetChildLayerVisible(const std::string& layer, bool visible);
    void SetSymbolFrame(const std::string& symbolName, float frame);
    void SetSymbolFrameForce(const std::string& symbolName, float frame);
    void SetText(const std::string& name, const std::string& text);
    void SetSymbolPosition(const std::string& symbolName, const glm::vec3& position);
    void SetLayerTime(const std::string& layer, float time);

    static void LayerVisible(InternalSymbol& s, const std::string& layer, bool visible, bool childOnly);
    static void SetSymbolFrame(InternalSymbol& s, const std::string& symbolName, float frame);
    static void SetSymbolFrameForce(InternalSymbol& s, const std::string& symbolName, float frame);
    static void SetText(InternalSymbol& s, const std::string& name, const std::string& text);
    static void SymbolPosition(InternalSymbol& s, const std::string& symbolName, const glm::vec3& position);
    static void LayerTime(InternalSymbol& s, const std::string& layer, float time);

    std::vector<InternalInstance*> GetSymbols(const std::string& symbolName);
    std::vector<InternalLayer*> GetLayers(const std::string& layerName);

    // Frame sounds.
    void EnableSoundEffects();
    void EnableSoundEffectsOnLayer(const std::string& layer);
    void EnableSoundEffectsOnLayers(const std::vector<std::string>& layers);
    void EnableSoundEffectsOnLayers(std::shared_ptr<std::vector<std::string>> layers);
    void DisableSoundEffects();
    void PlayRandomSound() { PlayRandomSoundOnLayers(nullptr); }
    void PlayRandomSound(const std::string& layer);
    void PlayRandomSoundOnLayers(const std::shared_ptr<std::vector<std::string>>& layers);

    virtual void MakeLocal();
    void InitMeshes();
    void ResetMesh() { myMesh.reset(); }

    /// The per-frame step: expand or collapse, a requested redraw, then the playhead.
    virtual void Refresh();
    /// Redraws at a time (the playhead while playing).
    virtual void UpdateFla(float time);
    void CheckOpenClose();

    // Drawing (the flattening of the symbol tree into the shared buffers).
    void RenderSymbol(float time, float prevTime, InternalSymbol& s, const glm::mat4& parentTransform,
                      const platform::Color& instanceColor);
    static void AddSprite(const TexturePacker::Atlas& atlas, const InternalSprite& sprite,
                          const glm::mat4& parentTransform, const InternalInstance* instance,
                          const platform::Color& color);
    /// Starts a new sub-mesh when the material differs from the current one's.
    static void UseMaterial(const std::shared_ptr<platform::Material>& material);
    static void ResetBuffers();
    void UpdateRenderComponentsRuntime();
    void UpdateRenderComponents() { UpdateRenderComponentsRuntime(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

protected:
    SymbolInstanceDelegate* Delegate() const;
    /// Advances the playhead by one frame's time; calls the delegate at the end of a playback.
    void AdvancePlayhead(float dt);

private:
    bool ShouldSoundLayer(const std::string& layerName) const;
    void CollectRandomSounds(InternalSymbol& s, const std::vector<std::string>* filter,
                             std::vector<const InternalFrame*>& out);
};

}  // namespace Fla
}  // namespace animation
