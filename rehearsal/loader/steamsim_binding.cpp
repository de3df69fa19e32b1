#include "rehearsal/loader/steamsim_binding.h"

#include "rehearsal/loader/dynamic_library.h"
#include "rehearsal/standin/steamsim.h"

// Every world function: result type, name, parameters, the arguments passed on.
#define STEAMSIM_WORLD_FUNCTIONS(X)                                                                \
    X(void, steamsim_reset, (void), ())                                                            \
    X(void, steamsim_set_available, (int a), (a))                                                  \
    X(void, steamsim_set_init_failure, (int a, const char* b), (a, b))                             \
    X(void, steamsim_set_logged_on, (int a), (a))                                                  \
    X(void, steamsim_set_app_id, (uint32_t a), (a))                                                \
    X(void, steamsim_set_player, (const char* a, uint64_t b), (a, b))                              \
    X(void, steamsim_withhold_interface, (const char* a), (a))                                     \
    X(void, steamsim_add_user, (uint64_t a, const char* b, const char* c, int d, int e),           \
      (a, b, c, d, e))                                                                             \
    X(uint64_t, steamsim_add_board, (const char* a), (a))                                          \
    X(void, steamsim_add_entry, (const char* a, uint64_t b, int32_t c), (a, b, c))                 \
    X(int, steamsim_board_entry_count, (const char* a), (a))                                       \
    X(int32_t, steamsim_board_score, (const char* a, uint64_t b), (a, b))                          \
    X(void, steamsim_set_fault, (int a, int b), (a, b))                                            \
    X(void, steamsim_set_delay, (int a, int b), (a, b))                                            \
    X(void, steamsim_refuse_entry_read, (int a), (a))                                              \
    X(void, steamsim_report_entry_details, (int a), (a))                                           \
    X(void, steamsim_set_stats_result, (int32_t a), (a))                                           \
    X(void, steamsim_set_store_result, (int a, int32_t b), (a, b))                                 \
    X(int, steamsim_achievement_unlocked, (const char* a), (a))                                    \
    X(void, steamsim_set_stat_int, (const char* a, int32_t b), (a, b))                             \
    X(void, steamsim_set_stat_float, (const char* a, float b), (a, b))                             \
    X(int, steamsim_stat_int, (const char* a, int32_t* b), (a, b))                                 \
    X(int, steamsim_stat_float, (const char* a, float* b), (a, b))                                 \
    X(void, steamsim_add_achievement,                                                              \
      (const char* a, const char* b, const char* c, int d, int e, float f), (a, b, c, d, e, f))    \
    X(int, steamsim_achievement_state, (const char* a), (a))                                       \
    X(void, steamsim_set_players, (int32_t a), (a))                                                \
    X(void, steamsim_queue_callback, (int a, const void* b, int c), (a, b, c))                     \
    X(uint64_t, steamsim_new_call, (void), ())                                                     \
    X(int, steamsim_pending_answers, (void), ())                                                   \
    X(int, steamsim_violations, (void), ())                                                        \
    X(const char*, steamsim_last_violation, (void), ())                                            \
    X(int, steamsim_call_count, (const char* a), (a))                                              \
    X(const char*, steamsim_last_call, (const char* a), (a))                                       \
    X(uint64_t, steamsim_last_call_handle, (const char* a), (a))                                   \
    X(int, steamsim_log_count, (void), ())                                                         \
    X(const char*, steamsim_log_line, (int a), (a))                                                \
    X(void, steamsim_log_clear, (void), ())                                                        \
    X(int, steamsim_log_dropped, (void), ())                                                       \
    X(void, steamsim_set_logging, (int a), (a))                                                    \
    X(int, steamsim_limit_hits, (void), ())                                                        \
    X(const char*, steamsim_last_limit, (void), ())                                                \
    X(int, steamsim_frame, (void), ())                                                             \
    X(uint64_t, steamsim_add_sorted_board, (const char* a, int b, int c), (a, b, c))               \
    X(void, steamsim_add_entry_details,                                                            \
      (const char* a, uint64_t b, int32_t c, const int32_t* d, int e), (a, b, c, d, e))            \
    X(int, steamsim_board_details, (const char* a, uint64_t b, int32_t* c, int d), (a, b, c, d))   \
    X(int, steamsim_board_info, (const char* a, int* b, int* c), (a, b, c))

namespace {

struct Bound {
#define SIM_POINTER(result, name, params, args) result(STEAMSIM_API* name) params;
    STEAMSIM_WORLD_FUNCTIONS(SIM_POINTER)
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
#define SIM_BIND(result, name, params, args)                                                       \
    bound.name = reinterpret_cast<result(STEAMSIM_API*) params>(world().symbol(#name));            \
    if (bound.name == nullptr) {                                                                   \
        error = path + " has no " #name;                                                           \
        return false;                                                                              \
    }
    STEAMSIM_WORLD_FUNCTIONS(SIM_BIND)
#undef SIM_BIND
    g_bound = bound;
    return true;
}

#define SIM_FORWARD(result, name, params, args)                                                    \
    result STEAMSIM_API name params {                                                              \
        if (g_bound.name == nullptr)                                                               \
            return nothing<result>();                                                              \
        return g_bound.name args;                                                                  \
    }
STEAMSIM_WORLD_FUNCTIONS(SIM_FORWARD)
#undef SIM_FORWARD
