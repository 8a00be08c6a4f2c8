/*
 * Applies a colour or an alpha to all members of a group, at once or through a tween. The Get and
 * Set overloads hide where each kind of component keeps its colour, and each operation runs over
 * the tuple of lists from Members(), so one body serves every kind. Both tweens share tweenSeq, so
 * starting one ends the one before it.
 */
#include "ui/effects/ColorGroup.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/effects/ColorGroupTweens.h"

#include <type_traits>

using namespace engine;

namespace {

// Text has no overload of its own and is handled here as a Graphic.
Color Get(const Graphic& g) { return g.color(); }
void Set(Graphic& g, const Color& c) { g.SetColor(c); }
Color Get(const SpriteRenderer& g) { return g.color; }
void Set(SpriteRenderer& g, const Color& c) { g.color = c; }
Color Get(const TextMesh& g) { return g.color; }
void Set(TextMesh& g, const Color& c) { g.color = c; }

// The kind of component a list of members holds.
template <class List>
struct MemberOf;
// Unwraps the component type from a list, so that the generic lambdas below can name it for the
// child search and the tween check.
template <class T>
struct MemberOf<std::vector<Ref<T>>> {
    using type = T;
};

// A text mesh has no colour tween.
template <class T>
constexpr bool kTweened = !std::is_same_v<T, TextMesh>;

// `to` receives the member's present colour, which lets a fade keep the red, green and blue.
// Destroyed members are skipped.
template <class T>
void SetEach(std::vector<Ref<T>>& members, const std::function<Color(Color)>& to) {
    for (Ref<T>& member : members)
        if (T* live = member.Get()) Set(*live, to(Get(*live)));
}

}  // namespace

template <class... T>
void ColorGroup<T...>::Awake() {
    if (!referenceByManual) Reset();
}

template <class... T>
void ColorGroup<T...>::OnDestroy() {
    // Ends the tween with the group, so it does not run on after its owner.
    if (tweenSeq) tweenSeq.Kill(false);
}

template <class... T>
void ColorGroup<T...>::Reset() {
    std::apply(
        [this](auto&... lists) {
            (
                [this](auto& members) {
                    using Member = typename MemberOf<std::remove_reference_t<decltype(members)>>::type;
                    // Without this a second Reset would list each member twice.
                    members.clear();
                    for (Member* member : gameObject()->template GetComponentsInChildren<Member>(true))
                        members.emplace_back(member);
                }(lists),
                ...);
        },
        Members());
}

template <class... T>
void ColorGroup<T...>::SetColor(Color color) {
    std::apply([color](auto&... lists) { (SetEach(lists, [color](Color) { return color; }), ...); }, Members());
}

template <class... T>
void ColorGroup<T...>::SetFade(float a) {
    // With a = 0.2, a member at (1, 0.5, 0, 1) becomes (1, 0.5, 0, 0.2).
    std::apply([a](auto&... lists) { (SetEach(lists, [a](Color c) { return Color(c.r, c.g, c.b, a); }), ...); },
               Members());
}

template <class... T>
Sequence ColorGroup<T...>::SetColorTween(Color startColor, Color endColor, float duration,
                                         std::function<void()> callback) {
    if (tweenSeq) tweenSeq.Kill(false);
    // Comes after the kill, so the old tween cannot overwrite it, and before the joins, so the new
    // one starts from startColor. Text meshes take startColor here too and stay at it, as they are
    // not tweened.
    SetColor(startColor);
    tweenSeq = Tweens::Sequence();
    std::apply(
        [&](auto&... lists) {
            (
                [&](auto& members) {
                    using Member = typename MemberOf<std::remove_reference_t<decltype(members)>>::type;
                    if constexpr (kTweened<Member>)
                        ColorGroupTweens::Join(
                            tweenSeq, members, [](const Member& m) { return Get(m); },
                            [](Member& m, const Color& c) { Set(m, c); }, [endColor](Color) { return endColor; },
                            duration);
                }(lists),
                ...);
        },
        Members());
    if (callback) tweenSeq.OnComplete(std::move(callback));
    return tweenSeq;
}

template <class... T>
Sequence ColorGroup<T...>::SetFadeTween(float alpha, float duration, std::function<void()> callback) {
    // The old tween stops where it is, and the fade goes on from the colours the members have at
    // that moment.
    if (tweenSeq) tweenSeq.Kill(false);
    tweenSeq = Tweens::Sequence();
    std::apply(
        [&](auto&... lists) {
            (
                [&](auto& members) {
                    using Member = typename MemberOf<std::remove_reference_t<decltype(members)>>::type;
                    // Decided at compile time, so no tween code is built for text meshes.
                    if constexpr (kTweened<Member>)
                        ColorGroupTweens::Join(
                            tweenSeq, members, [](const Member& m) { return Get(m); },
                            [](Member& m, const Color& c) { Set(m, c); },
                            [alpha](Color c) { return Color(c.r, c.g, c.b, alpha); }, duration);
                }(lists),
                ...);
        },
        Members());
    if (callback) tweenSeq.OnComplete(std::move(callback));
    return tweenSeq;
}

// The template bodies are in this source file, so each combination of kinds in use needs its
// instantiation here, matching the extern declarations in the header.
template class ColorGroup<Graphic>;
template class ColorGroup<SpriteRenderer, Text, TextMesh>;
