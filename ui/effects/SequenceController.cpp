/*
 * Runs a sequence of animation clips, sprite sheets, sound cues and objects, which the Art_
 * methods reach by index into the authored bundle lists. Awake records renderers and child poses,
 * and Play and Stop put them back. Sound cues are child objects that are found again by name.
 * Completion goes through Art_CallComplete, which finishes the active controllers in the hierarchy
 * and then tells this controller's listeners; _SequenceState keeps the ending actions from running
 * twice.
 */
#include "ui/effects/SequenceController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/ValueConverters.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "ui/effects/SequenceAudio.h"

#include <charconv>

using namespace engine;

using SC = SequenceController;

ENGINE_TYPE(SC::AnimationBundle, "SequenceController.AnimationBundle") {
    type.Field("source", &SC::AnimationBundle::source).Field("isFirst", &SC::AnimationBundle::isFirst);
}
ENGINE_TYPE(SC::SpriteAnimBundle, "SequenceController.SpriteAnimBundle") {
    type.Field("source", &SC::SpriteAnimBundle::source)
        .Field("defaultIsClose", &SC::SpriteAnimBundle::defaultIsClose)
        .Field("autoHide", &SC::SpriteAnimBundle::autoHide);
}
ENGINE_TYPE(SC::AudioBundle, "SequenceController.AudioBundle") {
    type.Field("source", &SC::AudioBundle::source)
        .Field("isFade", &SC::AudioBundle::isFade)
        .Field("isLoop", &SC::AudioBundle::isLoop);
}
ENGINE_TYPE(SC::GameObjectBundle, "SequenceController.GameObjectBundle") {
    type.Field("source", &SC::GameObjectBundle::source).Field("defaultIsClose", &SC::GameObjectBundle::defaultIsClose);
}
ENGINE_TYPE(SequenceController, "SequenceController") {
    type.Base<Behaviour>()
        .Field("eventTarget", &SC::eventTarget)
        .Field("_AnimationBundle", &SC::_AnimationBundle)
        .Field("_SpriteAnimBundle", &SC::_SpriteAnimBundle)
        .Field("_AudioBundle", &SC::_AudioBundle)
        .Field("_GameObjectBundle", &SC::_GameObjectBundle)
        .Field("isAutoPlay", &SC::isAutoPlay)
        .Field("isLoop", &SC::isLoop)
        .Field("autoHideOnComplete", &SC::autoHideOnComplete)
        .Field("autoDestroyOnComplete", &SC::autoDestroyOnComplete)
        .Method("Art_PlayAnim", &SC::Art_PlayAnim)
        .Method("Art_AudioPlay", &SC::Art_AudioPlay)
        .Method("Art_AudioPlayPersistance", &SC::Art_AudioPlayPersistance)
        .Method("Art_AudioPause", &SC::Art_AudioPause)
        .Method("Art_AudioResume", &SC::Art_AudioResume)
        .Method("Art_AudioStop", &SC::Art_AudioStop)
        .Method("Art_ActiveObj", &SC::Art_ActiveObj)
        .Method("Art_InactiveObj", &SC::Art_InactiveObj)
        .Method("Art_PlaySpriteAnim", &SC::Art_PlaySpriteAnim)
        .Method("Art_HideSpriteAnim", &SC::Art_HideSpriteAnim)
        .Method("Art_PauseSpriteAnim", &SC::Art_PauseSpriteAnim)
        .Method("Art_ResumeSpriteAnim", &SC::Art_ResumeSpriteAnim)
        .Method("Art_ChangeSpriteClip", &SC::Art_ChangeSpriteClip)
        .Method("Art_CallComplete", &SC::Art_CallComplete)
        .Method("CallBackFromAnimationEvent", &SC::CallBackFromAnimationEvent);
}

namespace {

// The bool exists so that its initialiser registers the bundle records during static
// initialisation.
[[maybe_unused]] const bool kRecords = [] {
    ValueConverters::RegisterRecord<SC::AnimationBundle>();
    ValueConverters::RegisterRecord<SC::SpriteAnimBundle>();
    ValueConverters::RegisterRecord<SC::AudioBundle>();
    ValueConverters::RegisterRecord<SC::GameObjectBundle>();
    return true;
}();

// An index outside the list gives null, which the callers treat as nothing to do: index 3 in a
// list of 3 is already outside. The pointer leads into the vector and holds until the vector
// changes.
template <class T>
T* At(std::vector<T>& bundles, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < bundles.size() ? &bundles[static_cast<size_t>(index)] : nullptr;
}

// Leaves out behaviours that are switched off although their object is active. A component that is
// not a Behaviour has no such switch and is kept.
template <class T>
std::vector<T*> ActiveUnder(GameObject* root) {
    std::vector<T*> found;
    for (T* component : root->GetComponentsInChildren<T>(false))
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); !behaviour || behaviour->isActiveAndEnabled())
            found.push_back(component);
    return found;
}

}  // namespace

// Authored data only: listeners, recorded poses and live cues belong to the original.
SequenceController::SequenceController(const SequenceController& other)
    : Behaviour(other),
      eventTarget(other.eventTarget),
      _AnimationBundle(other._AnimationBundle),
      _SpriteAnimBundle(other._SpriteAnimBundle),
      _AudioBundle(other._AudioBundle),
      _GameObjectBundle(other._GameObjectBundle),
      isAutoPlay(other.isAutoPlay),
      isLoop(other.isLoop),
      autoHideOnComplete(other.autoHideOnComplete),
      autoDestroyOnComplete(other.autoDestroyOnComplete),
      isVisible(other.isVisible) {}

// The order matters. Renderers are gathered before the default-closed objects are switched off, so
// theirs are included. Child poses are recorded afterwards, so a closed child is recorded as
// inactive and DoInitRecovery closes it again.
void SequenceController::Awake() {
    for (Renderer* renderer : gameObject()->GetComponentsInChildren<Renderer>(false))
        if (renderer->enabled()) currentRenderers.emplace_back(renderer);
    for (GameObjectBundle& bundle : _GameObjectBundle)
        if (bundle.source && bundle.defaultIsClose) bundle.source->SetActive(false);
    for (SpriteAnimBundle& bundle : _SpriteAnimBundle) {
        if (!bundle.source) continue;
        if (bundle.defaultIsClose) bundle.source->gameObject()->SetActive(false);
        // A negative current frame is stored as 0.
        bundle.initialClip = std::max(0, bundle.source->currentFrame());
    }
    Transform* own = transform();
    // Direct children only; what the sequence changes deeper down is not recorded here.
    for (int32_t i = 0; i < own->childCount(); ++i) {
        Transform* child = own->GetChild(i);
        _InitData.push_back({Ref<Transform>(child), child->localPosition(), child->localScale(),
                             child->localEulerAngles(), child->gameObject()->activeSelf()});
    }
}

void SequenceController::SetVisible(bool value) {
    isVisible = value;
    // Covers just the renderers that were enabled in Awake, so those authored as disabled stay off
    // when the sequence is shown.
    for (Ref<Renderer>& renderer : currentRenderers)
        if (Renderer* live = renderer.Get()) live->SetEnabled(value);
}

void SequenceController::DoInitRecovery() {
    // Applies the stored flag, so a hidden sequence stays hidden through a restart, while
    // renderers that autoHideOnComplete switched off come back on.
    SetVisible(isVisible);
    for (InitialData& data : _InitData) {
        Transform* child = data.obj.Get();
        if (!child) continue;
        child->SetLocalPosition(data.position);
        child->SetLocalEulerAngles(data.rotation);
        child->SetLocalScale(data.scale);
        child->gameObject()->SetActive(data.isActive);
    }
}

void SequenceController::ResetSprites() {
    for (SpriteAnimBundle& bundle : _SpriteAnimBundle)
        if (SpriteSheetAnimation* sprite = bundle.source.Get()) sprite->Stop();
}

// Clears and resets first and starts the clip last, because a reset after it could undo what the
// clip had begun. Persistent cues keep sounding through a restart.
void SequenceController::Play() {
    _SequenceState = SequenceState::Playing;
    RemoveAudioFromList();
    DoInitRecovery();
    ResetSprites();
    for (size_t i = 0; i < _AnimationBundle.size(); ++i) {
        // Just the first bundle marked isFirst starts: with bundles 2 and 4 marked, bundle 2 plays
        // and 4 is left to Art_PlayAnim.
        if (!_AnimationBundle[i].isFirst) continue;
        Art_PlayAnim(static_cast<int32_t>(i));
        break;
    }
}

void SequenceController::Play(const std::vector<std::vector<int32_t>>& indexs, float deltaTime) {
    _SequenceState = SequenceState::Playing;
    StartCoroutine(PlaySequenceGameObject(indexs, deltaTime));
}

// Takes the groups by value, because the coroutine lives on after the caller's vector may be gone.
Coroutine SequenceController::PlaySequenceGameObject(std::vector<std::vector<int32_t>> indexs, float deltaTime) {
    if (indexs.empty()) co_return;
    // Cycles through the groups: three of them run 0, 1, 2, 0 and so on. The state is looked at
    // once per group, and anything but Playing at that moment ends the routine; Resume does not
    // start it again.
    for (size_t k = 0;; k = (k + 1) % indexs.size()) {
        if (_SequenceState != SequenceState::Playing) co_return;
        // Flips each listed object, so one that is named once in all the groups is active for one
        // full cycle and inactive for the next.
        for (int32_t index : indexs[k])
            if (GameObjectBundle* bundle = At(_GameObjectBundle, index); bundle && bundle->source)
                bundle->source->SetActive(!bundle->source->activeSelf());
        co_yield WaitForSeconds(deltaTime);
    }
}

// The state is set before Art_CallComplete, so CallComplete returns early for this controller: a
// stop does not loop, destroy or hide it, yet its listeners are still told. Unlike Play, this
// removes persistent cues as well.
void SequenceController::Stop() {
    _SequenceState = SequenceState::Stop;
    for (Ref<SequenceAudio>& cue : currentAudioSource)
        if (SequenceAudio* live = cue.Get()) Object::Destroy(live->gameObject());
    currentAudioSource.clear();
    DoInitRecovery();
    ResetSprites();
    Art_CallComplete();
}

// Reaches the active particles, sprites and clip players of the whole hierarchy, but cues only
// through this controller's own list.
void SequenceController::Pause() {
    _SequenceState = SequenceState::Pause;
    for (ParticleSystem* particles : ActiveUnder<ParticleSystem>(gameObject())) particles->Pause();
    for (SpriteSheetAnimation* sprite : ActiveUnder<SpriteSheetAnimation>(gameObject())) sprite->Pause();
    for (Ref<SequenceAudio>& cue : currentAudioSource)
        if (SequenceAudio* live = cue.Get()) live->Pause();
    for (Animation* clips : ActiveUnder<Animation>(gameObject())) clips->SetEnabled(false);
}

void SequenceController::Resume() {
    _SequenceState = SequenceState::Playing;
    for (ParticleSystem* particles : ActiveUnder<ParticleSystem>(gameObject())) particles->Play();
    for (SpriteSheetAnimation* sprite : ActiveUnder<SpriteSheetAnimation>(gameObject())) sprite->Resume();
    for (Ref<SequenceAudio>& cue : currentAudioSource)
        if (SequenceAudio* live = cue.Get()) live->Resume();
    // Disabled players are still "active" objects: the pause switched the component off only.
    for (Animation* clips : gameObject()->GetComponentsInChildren<Animation>(false)) clips->SetEnabled(true);
}

void SequenceController::Hide() {
    SetVisible(false);
    Pause();
    // Written after Pause, which sets its own state; the other way round the sequence would count
    // as paused, not hidden.
    _SequenceState = SequenceState::Hide;
}

void SequenceController::Show() {
    _SequenceState = SequenceState::Playing;
    // Sets isVisible again too, so a later DoInitRecovery keeps the renderers on.
    SetVisible(true);
    Resume();
}

// The bundle supplies just the clip's name. The Animation on this object has to hold a state under
// that name, otherwise a warning is logged and nothing plays.
void SequenceController::Art_PlayAnim(int32_t index) {
    AnimationBundle* bundle = At(_AnimationBundle, index);
    if (!bundle || !bundle->source) return;
    const std::string& name = bundle->source->name;
    Animation* player = GetComponent<Animation>();
    AnimationState* state = player ? player->GetState(name) : nullptr;
    if (!state) {
        Log::Warning("SequenceController", "Anim Name: " + name + " == NULL!");
        return;
    }
    // Rewound, so that a clip left part-way starts from its beginning.
    state->time = 0;
    player->Play(name);
}

// Rebuilds the child's name from the index: 2 looks for SequenceTempAudio_2, then
// SequencePersistAudio_2, so a temporary cue wins when both exist. The prefixes have to match
// those given to PlayCue.
SequenceAudio* SequenceController::FindCue(int32_t index) const {
    const std::string suffix = std::to_string(index);
    Transform* own = transform();
    for (const char* prefix : {"SequenceTempAudio_", "SequencePersistAudio_"})
        if (Transform* child = own->Find(prefix + suffix)) return child->gameObject()->GetComponent<SequenceAudio>();
    return nullptr;
}

void SequenceController::PlayCue(int32_t index, const char* prefix) {
    AudioBundle* bundle = At(_AudioBundle, index);
    if (!bundle) return;
    // A listener takes the sound over completely: it gets the clip's name, or an empty one without
    // a clip, and no cue object is made.
    if (HandleOnSequenceAudioCallBack.Count() > 0) {
        HandleOnSequenceAudioCallBack.Invoke(bundle->source ? bundle->source->name() : std::string());
        return;
    }
    const std::string name = prefix + std::to_string(index);
    SequenceAudio* cue = nullptr;
    // Playing the same index again reuses its cue instead of adding a second one.
    if (Transform* found = transform()->Find(name)) cue = found->gameObject()->GetComponent<SequenceAudio>();
    if (!cue) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(Vector3::zero());
        object->transform()->SetParent(transform(), true);
        auto* source = object->AddComponent<AudioSource>();
        source->SetClip(bundle->source);
        source->loop = bundle->isLoop;
        cue = object->AddComponent<SequenceAudio>();
        // Listed once, on creation, so that Pause, Resume and Stop reach it.
        currentAudioSource.emplace_back(cue);
    }
    if (bundle->isFade)
        cue->FadeInPlay();
    else if (AudioSource* source = cue->GetComponent<AudioSource>())
        source->Play();
}

// The prefix decides how long a cue lives. A temporary one is removed at the next Play or on
// completion, a persistent one stays until Art_AudioStop, Stop or the end of the controller's
// object.
void SequenceController::Art_AudioPlay(int32_t index) { PlayCue(index, "SequenceTempAudio_"); }
void SequenceController::Art_AudioPlayPersistance(int32_t index) { PlayCue(index, "SequencePersistAudio_"); }

void SequenceController::Art_AudioPause(int32_t index) {
    AudioBundle* bundle = At(_AudioBundle, index);
    SequenceAudio* cue = FindCue(index);
    if (!bundle || !cue) return;
    if (bundle->isFade)
        cue->startFadeOut = true;
    else
        cue->Pause();
}

void SequenceController::Art_AudioResume(int32_t index) {
    AudioBundle* bundle = At(_AudioBundle, index);
    SequenceAudio* cue = FindCue(index);
    if (!bundle || !cue) return;
    // A fading cue begins at volume 0 again, whatever volume it had reached.
    if (bundle->isFade)
        cue->FadeInPlay();
    else
        cue->Resume();
}

// Takes the cue off the list before destroying it, and drops entries whose object is already gone
// in the same pass.
void SequenceController::DestroyCue(SequenceAudio* cue) {
    std::erase_if(currentAudioSource, [cue](const Ref<SequenceAudio>& c) { return c.Get() == cue || !c; });
    Object::Destroy(cue->gameObject());
}

void SequenceController::Art_AudioStop(int32_t index) {
    AudioBundle* bundle = At(_AudioBundle, index);
    SequenceAudio* cue = FindCue(index);
    if (!bundle || !cue) return;
    // A fading cue destroys its own object once it is silent. Its list entry is then empty and
    // goes at the next clean-up.
    if (bundle->isFade)
        cue->startFadeOutStop = true;
    else
        DestroyCue(cue);
}

// Tells temporary cues by their name: of SequenceTempAudio_0 and SequencePersistAudio_1, the
// second is kept. Entries whose cue is gone are dropped too.
void SequenceController::RemoveAudioFromList() {
    std::vector<Ref<SequenceAudio>> kept;
    for (Ref<SequenceAudio>& cue : currentAudioSource) {
        SequenceAudio* live = cue.Get();
        if (!live) continue;
        if (live->gameObject()->name().find("SequenceTemp") != std::string::npos) {
            Object::Destroy(live->gameObject());
            continue;
        }
        kept.push_back(cue);
    }
    currentAudioSource = std::move(kept);
}

void SequenceController::Art_ActiveObj(int32_t index) {
    if (GameObjectBundle* bundle = At(_GameObjectBundle, index); bundle && bundle->source)
        bundle->source->SetActive(true);
}

void SequenceController::Art_InactiveObj(int32_t index) {
    if (GameObjectBundle* bundle = At(_GameObjectBundle, index); bundle && bundle->source)
        bundle->source->SetActive(false);
}

// A sprite without playOnEnable falls back to its first clip; one without clips gives an empty
// name.
std::string SequenceController::DefaultClip(const SpriteSheetAnimation& sprite) {
    if (!sprite.playOnEnable.empty()) return sprite.playOnEnable;
    return sprite.clips.empty() ? std::string() : sprite.clips.front().name;
}

void SequenceController::Art_PlaySpriteAnim(int32_t index) {
    SpriteAnimBundle* bundle = At(_SpriteAnimBundle, index);
    SpriteSheetAnimation* sprite = bundle ? bundle->source.Get() : nullptr;
    if (!sprite) return;
    // The object may be closed by default or hidden by autoHide after its last run, so it is
    // switched on before playing. Resume lifts an earlier pause.
    sprite->gameObject()->SetActive(true);
    sprite->Resume();
    // The callback looks the sprite up when it runs, so one destroyed in the meantime arrives as
    // null.
    Ref<SpriteSheetAnimation> played(sprite);
    sprite->Play(DefaultClip(*sprite), engine::WeakBind(this, [played](SequenceController& live) {
                     live.CallBackFromSpriteAnim(played.Get(), 0);
                 }));
}

void SequenceController::CallBackFromSpriteAnim(SpriteSheetAnimation* sprite, int32_t) {
    for (SpriteAnimBundle& bundle : _SpriteAnimBundle) {
        // The test for a null sprite is needed because null would match a bundle with an empty
        // source and then be dereferenced. The first matching bundle alone decides about hiding.
        if (bundle.source.Get() != sprite || !sprite) continue;
        if (bundle.autoHide) sprite->gameObject()->SetActive(false);
        return;
    }
}

void SequenceController::Art_HideSpriteAnim(int32_t index) {
    SpriteAnimBundle* bundle = At(_SpriteAnimBundle, index);
    if (SpriteSheetAnimation* sprite = bundle ? bundle->source.Get() : nullptr) {
        sprite->gameObject()->SetActive(false);
        sprite->Stop();
    }
}

void SequenceController::Art_PauseSpriteAnim(int32_t index) {
    SpriteAnimBundle* bundle = At(_SpriteAnimBundle, index);
    if (SpriteSheetAnimation* sprite = bundle ? bundle->source.Get() : nullptr) sprite->Pause();
}

void SequenceController::Art_ResumeSpriteAnim(int32_t index) {
    SpriteAnimBundle* bundle = At(_SpriteAnimBundle, index);
    if (SpriteSheetAnimation* sprite = bundle ? bundle->source.Get() : nullptr) sprite->Resume();
}

// Expects an index, an underscore and a clip name: 2_walk plays walk on bundle 2. Text from a
// second underscore on is dropped, so 2_walk_b plays walk as well, and a clip name with an
// underscore cannot be reached.
void SequenceController::Art_ChangeSpriteClip(const std::string& indexAndClip) {
    size_t cut = indexAndClip.find('_');
    if (cut == std::string::npos) return;
    int32_t index = -1;
    auto [end, error] = std::from_chars(indexAndClip.data(), indexAndClip.data() + cut, index);
    // The whole part before the underscore has to be a number; 2a_walk and _walk are ignored.
    if (error != std::errc() || end != indexAndClip.data() + cut) return;
    std::string clip = indexAndClip.substr(cut + 1);
    clip = clip.substr(0, clip.find('_'));
    SpriteAnimBundle* bundle = At(_SpriteAnimBundle, index);
    if (SpriteSheetAnimation* sprite = bundle ? bundle->source.Get() : nullptr) sprite->Play(clip);
}

void SequenceController::Art_CallComplete() {
    // Completing can destroy this object, so the controller is looked up again through the Ref
    // before its listeners are told. Nested controllers finish by their own settings, but their
    // listeners are not called here.
    Ref<SequenceController> self(this);
    for (SequenceController* controller : ActiveUnder<SequenceController>(gameObject())) controller->CallComplete();
    if (SequenceController* live = self.Get()) live->HandleOnSequenceComplete.Invoke(live->gameObject()->name());
}

void SequenceController::CallComplete() {
    for (SpriteSheetAnimation* sprite : ActiveUnder<SpriteSheetAnimation>(gameObject())) sprite->Stop();
    for (Animation* clips : ActiveUnder<Animation>(gameObject())) clips->Stop();
    RemoveAudioFromList();
    // After Stop or an earlier completion the players are halted once more, but the ending actions
    // below are not repeated.
    if (_SequenceState == SequenceState::Stop) return;
    // Set before Play, which switches the state back to Playing; set afterwards, it would mark a
    // restarted loop as stopped.
    _SequenceState = SequenceState::Stop;
    // Looping wins over destroying, and destroying over hiding. Hiding leaves isVisible alone, so
    // the next Play can show the sequence again.
    if (isLoop) {
        Play();
    } else if (autoDestroyOnComplete) {
        Object::Destroy(gameObject());
    } else if (autoHideOnComplete) {
        for (Renderer* renderer : gameObject()->GetComponentsInChildren<Renderer>(false)) renderer->SetEnabled(false);
    }
}

void SequenceController::CallBackFromAnimationEvent(const std::string& info) {
    // The text is passed on as it is, and with no listener the event is dropped.
    if (HandleOnSequenceCallBack.Count() > 0) HandleOnSequenceCallBack.Invoke(info);
}
