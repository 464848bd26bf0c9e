#pragma once
// What the editor's two club dialogs (a new club, the chosen club) lay out alike: their captions,
// and the rows of a caption with its control beside it.

#include <initializer_list>

#include "platform/window/layout_table.h"

namespace kv {

// Each dialog's file has its own copy, made before the dialog's own table (one file's statics
// may not be ready when another file's table is built).
namespace {

constexpr LayoutFont kCaption = {"Tahoma", 8, fsBold, clWhite};
const std::initializer_list<LayoutProperty> kPlain = {{"AutoSize", "False"},
                                                      {"Transparent", "True"}};

}  // namespace

}  // namespace kv

// A caption and its control: a name box ("TEdit"), a figure box ("TFigureEdit") or a list. A
// box's last argument is its MaxLength: a name box takes no more than the record keeps, so that
// nothing typed is cut without a word.
#define KV_CLUB_ROW(label_name, caption_text, top, control_name, control_class, width, tab, ...) \
    {.name = label_name,                                                                         \
     .class_name = "TLabel",                                                                     \
     .bounds = {12, top + 3, 110, 16},                                                           \
     .caption = caption_text,                                                                    \
     .font = kCaption,                                                                           \
     .properties = kPlain},                                                                      \
    {                                                                                            \
        .name = control_name, .class_name = control_class, .bounds = {124, top, width, 21},      \
        .properties = {                                                                          \
            {"TabOrder", tab} __VA_OPT__(, {"MaxLength", __VA_ARGS__})                           \
        }                                                                                        \
    }

// The note under the fields: why the capacity typed is none the dialog takes, while its button
// stays grey (editor/club_dialog_capacity.h).
#define KV_CAPACITY_NOTE(top)                                                         \
    {                                                                                 \
        .name = "Label16", .class_name = "TLabel", .bounds = {12, top, 232, 36},      \
        .font = {"Tahoma", 8, fsBold, static_cast<TColor>(0x80FFFF)}, .properties = { \
            {"AutoSize", "False"},                                                    \
            {"Transparent", "True"},                                                  \
            {"WordWrap", "True"}                                                      \
        }                                                                             \
    }
