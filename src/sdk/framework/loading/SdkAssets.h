#pragma once

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/render/Atlases.h"

/// A kind of resource that the SDK loads: a template (`Node`), a text (`std::string`), a `SpriteFrame` or an
/// `AudioClip`. `Find` gives a `Handle`, which is false for a path that holds nothing of the kind. `kSources` is the
/// folder under content/ in which such paths begin.
template <class T>
struct SdkAssets;

template <class T>
using SdkAsset = typename SdkAssets<T>::Handle;

template <>
struct SdkAssets<Node> {
    using Handle = Ref<Node>;
    static constexpr std::string_view kSources = "";
    /// The template itself, which is kept out of sight for the whole run and never wakes.
    static Handle Find(const std::string& path);
    /// A fresh copy, in the present scene.
    static Handle Instantiate(const std::string& path);
};

template <>
struct SdkAssets<std::string> {
    using Handle = std::optional<std::string>;
    static constexpr std::string_view kSources = "";
    static Handle Find(const std::string& path) { return Resources::ReadText(path); }
};

// Pictures and sounds are baked under the last name of their path.

template <>
struct SdkAssets<SpriteFrame> {
    using Handle = const SpriteFrame*;
    static constexpr std::string_view kSources = "art/";
    static Handle Find(const std::string& path);
};

template <>
struct SdkAssets<AudioClip> {
    using Handle = const AudioClip*;
    static constexpr std::string_view kSources = "sound/";
    static Handle Find(const std::string& path);
};

/// What follows the last '/'.
std::string LastNameOf(const std::string& path);
