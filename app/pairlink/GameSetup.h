// Puts the game together on an engine App: the UI stage, the start object "main" with the app
// object and every subsystem's modules in their slots. Shared by the executable and the
// scenario tests.
#pragma once

namespace engine {
class App;
}

namespace pl {

class MainScript;

// Creates the UI stage object and the object "main", and starts the app object on it.
MainScript& StartGame(engine::App& app);

}  // namespace pl
