// The one way the engine says that something failed: a TResult<T> holds the
// value of an operation or the problem that kept it from one (problem.h), and
// TResult<void> nothing or the problem. Test it, then take the value with * or
// ->, or the problem with Problem():
//
//   const TResult<TSetup> read = ReadSetup(text);
//   if (!read) return ProblemText(read.Problem(), translate, name);
//   Open(*read);
#pragma once

#include "problem.h"

#include <optional>
#include <utility>
#include <variant>

namespace model {

template <class T> class [[nodiscard]] TResult {
public:
    TResult(T value) : held_(std::in_place_index<0>, std::move(value)) {}
    TResult(TProblem problem) : held_(std::in_place_index<1>, std::move(problem)) {}

    // Whether it holds the value.
    explicit operator bool() const { return held_.index() == 0; }

    // The value; only when it holds one.
    T& operator*() & { return std::get<0>(held_); }
    const T& operator*() const& { return std::get<0>(held_); }
    T&& operator*() && { return std::get<0>(std::move(held_)); }
    T* operator->() { return &std::get<0>(held_); }
    const T* operator->() const { return &std::get<0>(held_); }

    // The problem; only when it holds no value.
    const TProblem& Problem() const { return std::get<1>(held_); }

private:
    std::variant<T, TProblem> held_;
};

template <> class [[nodiscard]] TResult<void> {
public:
    TResult() = default;
    TResult(TProblem problem) : problem_(std::move(problem)) {}

    // Whether it succeeded.
    explicit operator bool() const { return !problem_; }
    // The problem; only when it failed.
    const TProblem& Problem() const { return *problem_; }

private:
    std::optional<TProblem> problem_;
};

} // namespace model
