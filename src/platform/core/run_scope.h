// An object that lives as long as the outermost of nested runs: the first scope of a run makes
// it and marks it current, scopes opened inside that run use the same one, and it goes when the
// scope that made it ends. Nothing is made while there is no application object.
#pragma once

#include <QCoreApplication>

#include <memory>

template <class T>
class TLaufbereich
{
public:
    TLaufbereich()
    {
        if (!aktuell_ && QCoreApplication::instance()) {
            eigenes_ = std::make_unique<T>();
            aktuell_ = eigenes_.get();
        }
    }
    ~TLaufbereich()
    {
        if (eigenes_)
            aktuell_ = nullptr;
    }
    TLaufbereich(const TLaufbereich &) = delete;
    TLaufbereich &operator=(const TLaufbereich &) = delete;

    // The object of the run in progress, or null outside of every run.
    static T *Aktuell() { return aktuell_; }

private:
    static inline T *aktuell_ = nullptr;
    std::unique_ptr<T> eigenes_;
};
