/*
 * Registers the chooser's steps with the engine's scene registry, each under its name with a
 * factory that makes a new scene object per call.
 */
#include "app/logging/ChooserScenes.h"

#include "app/core/App.h"
#include "app/logging/V1Elements.h"
#include "app/logging/V2TypeFood.h"
#include "app/logging/V3ConcreteFood.h"
#include "app/logging/V4CookingType.h"
#include "app/logging/V5ChooseQuantity.h"
#include "app/logging/V6Summary.h"

namespace fg {

namespace {
template <class S>
void add(App& app, const char* name) {
    // The factory keeps a reference to `app`, so the app must outlive every use of the registered
    // scenes.
    app.engine.scenes().registerScene(name, [&app] { return std::make_unique<S>(app); });
}
}  // namespace

void registerChooserScenes(App& app) {
    add<V1Elements>(app, "v1Elements");
    // Taking the name from the route constant keeps registration and navigation by that route in
    // step.
    add<V2TypeFood>(app, kV2TypeFood.name);
    add<V3ConcreteFood>(app, kV3ConcreteFood.name);
    add<V4CookingType>(app, kV4CookingType.name);
    add<V5ChooseQuantity>(app, kV5ChooseQuantity.name);
    add<V6Summary>(app, kV6Summary.name);
}

}  // namespace fg
