/*
 * Makes one shared coins service available as ICurrencyService and registers the two UI signals it
 * fires. The in-game events it fires as well are not declared here.
 */
#include "pet/currency/CurrencyServiceInstaller.h"

#include "engine/signals/Signals.h"
#include "pet/currency/CurrencyAddSignal.h"
#include "pet/currency/CurrencyReduceSignal.h"
#include "pet/currency/CurrencyService.h"

namespace Game::Services::Currency {

void CurrencyServiceInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<CurrencyAddSignal>().OptionalSubscriber();
    container.DeclareSignal<CurrencyReduceSignal>().OptionalSubscriber();
    container.Bind<ICurrencyService>().To<CurrencyService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Currency
