// g q → μ⁻ μ⁺ q, plain shape: the plain classes and their quark-emitter copies
// (emitter suffixes __E1 and __E4).
// Particle 0 the gluon, 1 the incoming quark, 4 the outgoing quark;
// boson momentum 6, quark propagator momenta 5 (column 0) and 7 (column 1).
// Column 0 has quark leg 1, column 1 quark leg 4.
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::gluon_quark {
using namespace WEXMIR::shape;

struct Plain {
    static constexpr int size = 88;
    static constexpr int P0 = 18, P1 = 29;

    // Never written: 0, 1, 2, 9, 14, 19, 23, 33, 37, 41, 71, 75.
    static constexpr auto terms = entries({
        zboson_member( 3, ZS(0, 4, 0, 0)),
        propagator   ( 4, zboson, 6),
        photon_member( 5, 3),
        propagator   ( 6, photon, 6),
        boson_sum    ( 7, 3, 5),
        xentry       ( 8, XS(0, 8, 1, D)),
        zboson_member(10, ZF(3, 0, 4, 0)),
        photon_member(11, 10),
        boson_sum    (12, 10, 11),
        xentry       (13, XF(0, 8, 1, C)),
        zboson_member(15, ZS(1, 4, 0, 0)),
        photon_member(16, 15),
        boson_sum    (17, 15, 16),
        propagator   (18, quark, 5),
        zboson_member(20, ZS(1, 0, 0, 0)),
        photon_member(21, 20),
        boson_sum    (22, 20, 21),
        zboson_member(24, ZF(2, 0, 1, 0)),
        photon_member(25, 24),
        boson_sum    (26, 24, 25),
        xentry       (27, XF(4, 8, 0, D)),
        xentry       (28, XS(4, 8, 4, D)),
        propagator   (29, quark, 7),
        xentry       (30, XS(4, 9, 0, D)),
        xentry       (31, XF(4, 9, 0, D)),
        xentry       (32, XS(4, 9, 4, D)),
        zboson_member(34, ZF(3, 1, 0, 0)),
        photon_member(35, 34),
        boson_sum    (36, 34, 35),
        zboson_member(38, ZS(0, 1, 1, 0)),
        photon_member(39, 38),
        boson_sum    (40, 38, 39),
        zboson_member(42, ZS(4, 1, 1, 0)),
        photon_member(43, 42),
        boson_sum    (44, 42, 43),
        xentry       (45, XF(0, 9, 1, D)),
        xentry       (46, XS(0, 9, 1, C)),
        zboson_member(47, ZS(0, 4, 0, 1)),
        photon_member(48, 47),
        boson_sum    (49, 47, 48),
        zboson_member(50, ZF(2, 0, 4, 1)),
        photon_member(51, 50),
        boson_sum    (52, 50, 51),
        zboson_member(53, ZS(1, 4, 0, 1)),
        photon_member(54, 53),
        boson_sum    (55, 53, 54),
        zboson_member(56, ZS(1, 0, 0, 1)),
        photon_member(57, 56),
        boson_sum    (58, 56, 57),
        zboson_member(59, ZF(3, 0, 1, 1)),
        photon_member(60, 59),
        boson_sum    (61, 59, 60),
        zboson_member(62, ZF(2, 1, 0, 1)),
        photon_member(63, 62),
        boson_sum    (64, 62, 63),
        zboson_member(65, ZS(0, 1, 1, 1)),
        photon_member(66, 65),
        boson_sum    (67, 65, 66),
        zboson_member(68, ZS(4, 1, 1, 1)),
        photon_member(69, 68),
        boson_sum    (70, 68, 69),
        zboson_member(72, ZF(2, 4, 0, 0)),
        photon_member(73, 72),
        boson_sum    (74, 72, 73),
        zboson_member(76, ZS(4, 0, 1, 0)),
        photon_member(77, 76),
        boson_sum    (78, 76, 77),
        xentry       (79, XF(4, 8, 0, C)),
        xentry       (80, XS(4, 8, 0, C)),
        xentry       (81, XF(4, 9, 0, C)),
        zboson_member(82, ZF(3, 4, 0, 1)),
        photon_member(83, 82),
        boson_sum    (84, 82, 83),
        zboson_member(85, ZS(4, 0, 1, 1)),
        photon_member(86, 85),
        boson_sum    (87, 85, 86),
    });

    // column c = P_c × (signed row terms); a term t(b, x) is boson sum T[b] × X entry T[x].
    // Column 0 holds gluon terms only, each −, on X triples (0, v, 1); column 1
    // holds the quark-leg term on the diagonal entry of vector 4, −, and gluon
    // terms on (4, v, 0), +.  Column 0 of rows 1, 2, 13, 14, 17, 18, 29 and 30
    // has no term in this shape and stays 0.  Rows 12–15 and 28–31 repeat rows
    // 0–3 and 16–19 with the lepton-label-1 boson sums.
    static constexpr auto rows = helicity_rows({
        row( 0, col(-t( 7,  8)),             col(-t(17, 28))),
        row( 1, unwritten,                   col(-t(17, 32), +t(22, 30))),
        row( 2, unwritten,                   col(+t(40, 27))),
        row( 3, col(-t( 7, 45), -t(12, 46)), col(+t(36, 30), +t(40, 31))),
        row(12, col(-t(49,  8)),             col(-t(55, 28))),
        row(13, unwritten,                   col(-t(55, 32), +t(58, 30))),
        row(14, unwritten,                   col(+t(67, 27))),
        row(15, col(-t(49, 45), -t(52, 46)), col(+t(64, 30), +t(67, 31))),
        row(16, col(-t(74,  8), -t(78, 13)), col(+t(22, 79), +t(26, 80))),
        row(17, unwritten,                   col(+t(22, 81))),
        row(18, unwritten,                   col(-t(44, 28), +t(40, 80))),
        row(19, col(-t(78, 46)),             col(-t(44, 32))),
        row(28, col(-t(84,  8), -t(87, 13)), col(+t(58, 79), +t(61, 80))),
        row(29, unwritten,                   col(+t(58, 81))),
        row(30, unwritten,                   col(-t(70, 28), +t(67, 80))),
        row(31, col(-t(87, 46)),             col(-t(70, 32))),
    });
};

static_assert(well_formed<Plain>());

}  // namespace WEXMIR::shapes::gluon_quark
