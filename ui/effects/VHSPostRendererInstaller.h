/*
 * Gives RendererInstaller for VHSPostRenderer a name of its own and adds nothing to it.
 */
#pragma once
#include "ui/effects/VHSPostRenderer.h"
#include "ui/effects/RendererInstaller.h"

namespace UI::Effects {

class VHSPostRendererInstaller final : public RendererInstaller<VHSPostRenderer> {};

}  // namespace UI::Effects
