#include "rehearsal/loader/steamsim_binding.h"

#include "rehearsal/loader/dynamic_library.h"
#include "rehearsal/standin/steamsim.h"

namespace {

struct Bound {
#define SIM_POINTER(face, result, name, parameters, arguments)                                     \
    STEAMSIM_WORLD_ONLY_##face(result(STEAMSIM_API* name) parameters;)
    STEAMSIM_CONTROL_API(SIM_POINTER)
#undef SIM_POINTER
};
Bound g_bound = {};

DynamicLibrary& world() {
    static DynamicLibrary library;
    return library;
}

template <typename R> R nothing() {
    return R();
}
template <> void nothing<void>() {}

} // namespace

bool bindSteamsim(const std::string& path, std::string& error) {
    if (!world().open(path, error))
        return false;
    Bound bound = {};
#define SIM_BIND(face, result, name, parameters, arguments)                                        \
    STEAMSIM_WORLD_ONLY_##face(                                                                    \
        bound.name = reinterpret_cast<result(STEAMSIM_API*) parameters>(world().symbol(#name));    \
        if (bound.name == nullptr) {                                                               \
            error = path + " has no " #name;                                                       \
            return false;                                                                          \
        })
    STEAMSIM_CONTROL_API(SIM_BIND)
#undef SIM_BIND
    g_bound = bound;
    return true;
}

#define SIM_FORWARD(face, result, name, parameters, arguments)                                     \
    STEAMSIM_WORLD_ONLY_##face(result STEAMSIM_API name parameters {                               \
        if (g_bound.name == nullptr)                                                               \
            return nothing<result>();                                                              \
        return g_bound.name arguments;                                                             \
    })
STEAMSIM_CONTROL_API(SIM_FORWARD)
#undef SIM_FORWARD
