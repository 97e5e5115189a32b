#pragma once

// Owners for GDI objects: each frees its handle once, when it goes.

#include <windows.h>

#include <memory>
#include <type_traits>

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

// HFONT, HBITMAP, HBRUSH, ...: what DeleteObject frees.
template <class Handle> using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

struct MemoryDcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDeleter>;

// Selects an object into a device context for one scope, and puts back
// what was there.
class SelectedObject {
public:
    SelectedObject(HDC into, HGDIOBJ object) : dc(into), previous(SelectObject(into, object)) {}
    ~SelectedObject() { SelectObject(dc, previous); }
    SelectedObject(const SelectedObject &) = delete;
    SelectedObject &operator=(const SelectedObject &) = delete;

private:
    HDC dc;
    HGDIOBJ previous;
};

// A device context's state (its clipping, colours and selections) kept for
// one scope and put back after, for a context that belongs to the caller.
class SavedDc {
public:
    explicit SavedDc(HDC saved) : dc(saved), state(SaveDC(saved)) {}
    ~SavedDc() { RestoreDC(dc, state); }
    SavedDc(const SavedDc &) = delete;
    SavedDc &operator=(const SavedDc &) = delete;

private:
    HDC dc;
    int state;
};
