#pragma once
// The audio module: clips (WAV or synthesised), sources, the mixer with its groups and exposed
// parameters, spectra, the microphone, and the per-App audio system that owns the output device.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/FFTWindow.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/audio/ICaptureSource.h"
#include "engine/audio/ICaptureStream.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SampleCaptureSource.h"
#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/audio/Synth.h"
