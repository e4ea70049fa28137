/*
 * Key values index the arrays in InputState, which Count, kept last, sizes.
 */
#pragma once

namespace eng {

enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Return, Escape, Left, Right, Up, Down,
    Count
};

}  // namespace eng
