/*
 * Reports how a request ended through a signal that carries success or failure. The base versions
 * of PlaySuccess and PlayFailure raise that signal and nothing else; the two functions given to
 * the constructor stay in public fields.
 */
#pragma once

#include "engine/Engine.h"

NAMED_ENUM(AdType, WatchiVedio_Success, WatchiVedio_Failure, Active_showRate)

/// One request for a rewarded video.
class WatchingVedio {
public:
    WatchingVedio(std::function<void()> success, std::function<void()> failure)
        : mPlaySuccess(std::move(success)), mPlayFailure(std::move(failure)) {}
    virtual ~WatchingVedio() = default;

    virtual void PlayFailure() { eventPlayerInfoChanged.Raise(AdType::WatchiVedio_Failure); }
    virtual void PlaySuccess() { eventPlayerInfoChanged.Raise(AdType::WatchiVedio_Success); }

    std::function<void()> mPlaySuccess;
    std::function<void()> mPlayFailure;
    Signal<AdType> eventPlayerInfoChanged;
};
