#pragma once

#include "framework/Engine.h"

/// An owner's own small pool of pieces: a piece whose object is hidden is free to be used again.
template <class Piece>
class OwnedPool {
public:
    /// Walks by index, so the pool may grow meanwhile.
    struct Iterator {
        const OwnedPool* pool;
        int index;

        Piece& operator*() const { return (*pool)[index]; }
        void operator++() { ++index; }
        bool operator!=(std::default_sentinel_t) const { return index < pool->size(); }
    };

    /// The first hidden piece, or else a new one from `make`, which returns a Piece&. It is shown either way.
    Piece& takeFirst(auto make)
    {
        for (Piece* piece : _pieces)
            if (!piece->object().isActive())
                return shown(*piece);
        return shown(add(make()));
    }

    /// The same with the last hidden piece.
    Piece& takeLast(auto make)
    {
        for (int i = size() - 1; i >= 0; --i)
            if (!(*this)[i].object().isActive())
                return shown((*this)[i]);
        return shown(add(make()));
    }

    Piece& add(Piece& piece) { return *_pieces.emplace_back(&piece); }

    void forEachActive(auto visit) const
    {
        for (Piece& piece : *this)
            if (piece.object().isActive())
                visit(piece);
    }

    int activeCount() const
    {
        int count = 0;
        forEachActive([&](Piece&) { ++count; });
        return count;
    }

    void hideAll() const
    {
        forEachActive([](Piece& piece) { piece.object().hide(); });
    }

    int size() const { return int(_pieces.size()); }
    Piece& operator[](int index) const { return *_pieces[std::size_t(index)]; }
    Iterator begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    static Piece& shown(Piece& piece)
    {
        piece.object().show();
        return piece;
    }

    std::vector<Piece*> _pieces;
};
