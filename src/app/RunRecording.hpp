#pragma once

#include <memory>

#include "app/Options.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/input/InputRecording.hpp"
#include "platform/loop/Engine.hpp"

namespace app {

// --record: every frame's input and length go to the file, after the stored settings the run
// starts from. Null when nothing is recorded (or the file cannot be written: logged).
std::unique_ptr<eng::InputRecorder> StartRecording(const Options& o, eng::Engine& engine);

// --replay: the host takes its input and frame lengths from the recording, and the stored
// settings start as they were recorded (in memory: the player's own save is never touched).
std::unique_ptr<eng::ReplayInput> StartReplay(const Options& o, eng::HeadlessHost& host);

}  // namespace app
