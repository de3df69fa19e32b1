// The stand-in's control API (rehearsal/standin/steamsim.h) for programs that choose at run time
// which library holds the simulated world: the stand-in's own steam_api face, or the Steam client
// face that Valve's steam_api loads. Such a program links this instead of a face; every steamsim_
// function here calls the one of the bound library, which this process keeps loaded, so the
// world survives Valve's library unloading the client at shutdown.
//
// It covers the rows of the control API's list that reach the world alone (face World in
// steamsim.h), not the ones only the steam_api face has. Before binding, each does nothing and
// answers 0.
#pragma once

#include <string>

// Loads the library at path (if not yet loaded) and binds every function. False with a reason
// when it cannot be loaded or lacks one.
bool bindSteamsim(const std::string& path, std::string& error);
