/*
 * Binds the grey-fade renderer for injection, with all behaviour inherited from the template.
 */
#pragma once
#include "ui/effects/BlackAndWhitePostRenderer.h"
#include "ui/effects/RendererInstaller.h"

namespace UI::Effects {

class BlackAndWhitePostRendererInstaller final : public RendererInstaller<BlackAndWhitePostRenderer> {};

}  // namespace UI::Effects
