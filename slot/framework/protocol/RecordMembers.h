#pragma once

// A record's members listed once, in declaration order, beside its declaration: the text reader
// (RecordText.h) reads them straight from the text, and TEXT_RECORD_MAPPING defines the record's
// JSON mapping from the same list in its source. Nothing here needs the JSON library.

#include "net/DataStruct/RecordJsonFwd.h"

// RECORD_FOR_EACH(m, a, b, c) expands to m(a) m(b) m(c).
#define RECORD_PARENS ()
#define RECORD_EXPAND(...) RECORD_EXPAND3(RECORD_EXPAND3(RECORD_EXPAND3(RECORD_EXPAND3(__VA_ARGS__))))
#define RECORD_EXPAND3(...) RECORD_EXPAND2(RECORD_EXPAND2(RECORD_EXPAND2(RECORD_EXPAND2(__VA_ARGS__))))
#define RECORD_EXPAND2(...) RECORD_EXPAND1(RECORD_EXPAND1(RECORD_EXPAND1(RECORD_EXPAND1(__VA_ARGS__))))
#define RECORD_EXPAND1(...) __VA_ARGS__
#define RECORD_FOR_EACH(macro, ...) __VA_OPT__(RECORD_EXPAND(RECORD_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define RECORD_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(RECORD_FOR_EACH_AGAIN RECORD_PARENS(macro, __VA_ARGS__))
#define RECORD_FOR_EACH_AGAIN() RECORD_FOR_EACH_STEP

#define RECORD_TEXT_VISIT(m) visit(#m, v.m);
// The members of a record, in declaration order.
#define RECORD_TEXT_MEMBERS(Type, ...)                  \
    template <class Visit>                              \
    void VisitMembers(Type& v, Visit&& visit) {         \
        RECORD_FOR_EACH(RECORD_TEXT_VISIT, __VA_ARGS__) \
    }
#define RECORD_TEXT_DERIVED_MEMBERS(Type, Base, ...)    \
    template <class Visit>                              \
    void VisitMembers(Type& v, Visit&& visit) {         \
        VisitMembers(static_cast<Base&>(v), visit);     \
        RECORD_FOR_EACH(RECORD_TEXT_VISIT, __VA_ARGS__) \
    }
#define RECORD_TEXT_EMPTY(Type) \
    template <class Visit>      \
    void VisitMembers(Type&, Visit&&) {}

// A lobby record with its member list; its mapping is TEXT_RECORD_MAPPING(Type) in its source.
#define TEXT_RECORD(Type, ...) LOBBY_RECORD_DECL(Type) RECORD_TEXT_MEMBERS(Type, __VA_ARGS__)
#define TEXT_DERIVED_RECORD(Type, Base, ...) \
    LOBBY_RECORD_DECL(Type) RECORD_TEXT_DERIVED_MEMBERS(Type, Base, __VA_ARGS__)
#define TEXT_EMPTY_RECORD(Type) LOBBY_RECORD_DECL(Type) RECORD_TEXT_EMPTY(Type)
