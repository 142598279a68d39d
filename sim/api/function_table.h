// The functions the headless host hands out through its lookup, each checked at compile time
// against the extension's own declaration and wrapped so that every call is counted.
#pragma once

#include <cstring>
#include <exception>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace sim {

void countCall(const char* name);
// Records that a host function failed with an exception, which must not reach the extension.
void hostFunctionFailed(const char* name, const char* what);
// Records a call in a form the host does not document (a null argument it does not call optional):
// counted per function, and a failure of the command or scenario line that made it.
void undocumentedCall(const char* name, const char* form);

template <class Tag, auto Impl, class Signature = typename Tag::type>
struct Counted;

template <class Tag, auto Impl, class R, class... Args>
struct Counted<Tag, Impl, R(Args...)> {
    static R call(Args... args) {
        try {
            countCall(Tag::name);
            return Impl(args...);
        } catch (const std::exception& error) {
            hostFunctionFailed(Tag::name, error.what());
        } catch (...) {
            hostFunctionFailed(Tag::name, "an exception that is not a std::exception");
        }
        if constexpr (std::is_void_v<R>) {
            return;
        } else {
            return R{};
        }
    }
};

template <class Fn>
void* asAddress(Fn* fn) {
    void* address = nullptr;
    std::memcpy(&address, &fn, sizeof fn);
    return address;
}

class FunctionTable {
public:
    template <class Tag, auto Impl>
    void provide() {
        static_assert(std::is_same_v<decltype(Impl), typename Tag::type*>,
                      "implementation does not match the host's declaration");
        m_functions[Tag::name] = asAddress(&Counted<Tag, Impl>::call);
    }

    void add(const std::string& name, void* address) { m_functions[name] = address; }
    void remove(const std::string& name) { m_functions.erase(name); }
    void* find(const char* name) const {
        auto found = m_functions.find(name);
        return found == m_functions.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string, void*> m_functions;
};

}  // namespace sim
