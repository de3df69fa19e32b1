// Callback and call-result binding objects, whose header steam_api.dll reads and writes.
//
// Guarantees, for the compilers we build with:
// - layout: table pointer at 0, flags byte at 4 (bit 0: registered, set by the library only),
//   32-bit callback ID at 8 in the 32-bit build (natural offsets in the 64-bit one);
// - table slots in the order of the platform's Steam library: on Windows (MSVC's layout)
//   0 Run(payload, ioFailure, call), 1 Run(payload); on Linux (GCC's order of Valve's
//   declarations) 0 Run(payload), 1 Run(payload, ioFailure, call); 2 GetCallbackSizeBytes on
//   both. Declaration order is slot order here, and no virtual destructor shifts them;
// - a callback registers at construction and unregisters at destruction only when bit 0 is set;
// - a call result holds at most one pending call: Set drops the old one first, and both Run
//   slots clear it before the handler runs, so a handler may re-arm its own call result.
#pragma once

#include "tavrix/steam/steam_api.h"

class CCallbackBase {
  public:
    CCallbackBase() : m_nCallbackFlags(0), m_iCallback(0) {}
#if defined(_WIN32)
    virtual void Run(void* payload, bool ioFailure, SteamAPICall_t call) = 0;
    virtual void Run(void* payload) = 0;
#else
    virtual void Run(void* payload) = 0;
    virtual void Run(void* payload, bool ioFailure, SteamAPICall_t call) = 0;
#endif
    virtual int GetCallbackSizeBytes() = 0;

    enum { k_ECallbackFlagsRegistered = 0x01 };
    bool isRegistered() const {
        return (m_nCallbackFlags & k_ECallbackFlagsRegistered) != 0;
    }
    int callbackId() const {
        return m_iCallback;
    }

  protected:
    ~CCallbackBase() = default;

    uint8_t m_nCallbackFlags;
    int32_t m_iCallback;
};

template <int PayloadSize> class CCallbackImpl : protected CCallbackBase {
  public:
    ~CCallbackImpl() {
        if (isRegistered())
            SteamAPI_UnregisterCallback(this);
    }

    void Run(void* payload, bool, SteamAPICall_t) override { Run(payload); }
    using CCallbackBase::Run;
    int GetCallbackSizeBytes() override { return PayloadSize; }

    CCallbackBase* base() { return this; }
    const CCallbackBase* base() const { return this; }
};

// A client callback for every payload of P's ID while registered (the game-server form is not
// used: the switch must stay false).
template <class Owner, class P, bool GameServer = false>
class CCallback : public CCallbackImpl<sizeof(P)> {
    static_assert(!GameServer, "only client callbacks are bound");

  public:
    typedef void (Owner::*Handler)(P* payload);

    CCallback(Owner* owner, Handler handler) : m_pObj(nullptr), m_Func(nullptr) {
        if (owner == nullptr || handler == nullptr)
            return;
        m_pObj = owner;
        m_Func = handler;
        SteamAPI_RegisterCallback(this->base(), P::k_iCallback);
    }
    CCallback(const CCallback&) = delete;
    CCallback& operator=(const CCallback&) = delete;

    using CCallbackImpl<sizeof(P)>::Run;
    void Run(void* payload) override { (m_pObj->*m_Func)(static_cast<P*>(payload)); }

  private:
    Owner* m_pObj;
    Handler m_Func;
};

// The one answer to the call it is armed with.
template <class Owner, class P> class CCallResult : private CCallbackBase {
  public:
    typedef void (Owner::*Handler)(P* payload, bool ioFailure);

    CCallResult() : m_hAPICall(0), m_pObj(nullptr), m_Func(nullptr) {
        m_iCallback = P::k_iCallback;
    }
    CCallResult(const CCallResult&) = delete;
    CCallResult& operator=(const CCallResult&) = delete;

    // Never destroyed while its owner lives; should it be, no call stays registered.
    ~CCallResult() { Cancel(); }

    void Set(SteamAPICall_t call, Owner* owner, Handler handler) {
        if (m_hAPICall != 0)
            SteamAPI_UnregisterCallResult(this, m_hAPICall);
        m_hAPICall = call;
        m_pObj = owner;
        m_Func = handler;
        if (call != 0)
            SteamAPI_RegisterCallResult(this, call);
    }

    bool IsActive() const { return m_hAPICall != 0; }
    SteamAPICall_t pendingCall() const { return m_hAPICall; }
    CCallbackBase* base() { return this; }
    const CCallbackBase* base() const { return this; }

    void Run(void* payload, bool ioFailure, SteamAPICall_t call) override {
        if (call != m_hAPICall)
            return;
        m_hAPICall = 0;
        deliver(payload, ioFailure);
    }
    void Run(void* payload) override {
        m_hAPICall = 0;
        deliver(payload, false);
    }
    int GetCallbackSizeBytes() override { return sizeof(P); }

  private:
    // Steam calls only armed objects; an object never armed has no handler to call.
    void deliver(void* payload, bool ioFailure) {
        if (m_pObj != nullptr && m_Func != nullptr)
            (m_pObj->*m_Func)(static_cast<P*>(payload), ioFailure);
    }
    void Cancel() {
        if (m_hAPICall != 0)
            SteamAPI_UnregisterCallResult(this, m_hAPICall);
        m_hAPICall = 0;
    }

    SteamAPICall_t m_hAPICall;
    Owner* m_pObj;
    Handler m_Func;
};
