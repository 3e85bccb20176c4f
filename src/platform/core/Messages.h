#pragma once

#include "platform/core/Log.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Behaviour;

// The named messages one behaviour class answers (there is no reflection to find them). A class
// declares them in a static member:
//   static void declareMessages(Messages<EnemyBodyPart>& m) { m.on("ApplyDamage", &EnemyBodyPart::hit); }
// A base class that wants its subclasses to answer too declares it as a template:
//   template <class T> static void declareMessages(Messages<T>& m) { m.on("ApplyDamage", &HitReceiver::receive); }
class MessageTable {
public:
    virtual ~MessageTable() = default;
    // Calls the handler of that name, if the class has one.
    virtual void deliver(Behaviour& target, std::string_view name, const std::any& argument) const = 0;
};

namespace detail {
// Numbers arrive as whatever type the sender had at hand ("Damage" with 10 or 10.0f); convert
// between arithmetic types rather than dropping the message.
template <class A>
bool unpackArgument(const std::any& arg, A& out) {
    if (const A* exact = std::any_cast<A>(&arg)) {
        out = *exact;
        return true;
    }
    if constexpr (std::is_arithmetic_v<A>) {
        if (const int* i = std::any_cast<int>(&arg)) { out = static_cast<A>(*i); return true; }
        if (const float* f = std::any_cast<float>(&arg)) { out = static_cast<A>(*f); return true; }
        if (const double* d = std::any_cast<double>(&arg)) { out = static_cast<A>(*d); return true; }
    }
    return false;
}
} // namespace detail

template <class T>
class Messages final : public MessageTable {
public:
    template <class U>
        requires std::is_base_of_v<U, T>
    void on(std::string name, void (U::*handler)()) {
        handlers_.push_back({std::move(name), [handler](T& t, const std::any&) { (t.*handler)(); }});
    }

    template <class U, class A>
        requires std::is_base_of_v<U, T>
    void on(std::string name, void (U::*handler)(A)) {
        using Arg = std::remove_cvref_t<A>;
        std::string label = name;
        handlers_.push_back({std::move(name), [handler, label](T& t, const std::any& arg) {
                                 Arg value{};
                                 if (!detail::unpackArgument(arg, value)) {
                                     Log::warning("message \"" + label + "\" arrived with an argument of the wrong type; ignored");
                                     return;
                                 }
                                 (t.*handler)(value);
                             }});
    }

    void deliver(Behaviour& target, std::string_view name, const std::any& argument) const override {
        for (const Handler& h : handlers_) {
            if (h.name == name) {
                h.call(static_cast<T&>(target), argument);
            }
        }
    }

private:
    struct Handler {
        std::string name;
        std::function<void(T&, const std::any&)> call;
    };
    std::vector<Handler> handlers_;
};

template <class T>
concept DeclaresMessages = requires(Messages<T>& m) { T::declareMessages(m); };

// A plain (non-template) declaration names its own class; inherited by a subclass it cannot
// fill that subclass's table, which would then answer nothing. A class is fine when it has no
// declaration, or one that covers it: its own, or a base's template.
template <class T>
concept MessageDeclarationCovers = DeclaresMessages<T> || !requires { &T::declareMessages; };

template <class T>
const MessageTable* messageTableOf() {
    static_assert(MessageDeclarationCovers<T>,
                  "this class inherits a base's plain declareMessages, which does not cover it: declare the base's "
                  "messages as a template (template <class T> static void declareMessages(Messages<T>&)) or "
                  "declare this class's own");
    if constexpr (DeclaresMessages<T>) {
        static const Messages<T> table = [] {
            Messages<T> m;
            T::declareMessages(m);
            return m;
        }();
        return &table;
    } else {
        return nullptr;
    }
}

} // namespace engine
