/*
 * Names the keyboard looks that a text input can store.
 */
#pragma once

enum UIKeyboardAppearance { UIKeyboardAppearanceDefault = 0, UIKeyboardAppearanceAlert = 1 };
