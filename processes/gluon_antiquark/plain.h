// g q̄ → μ⁻ μ⁺ q̄, plain shape: the plain classes and their quark-emitter copies.
// Particle 0 the gluon (gluon vector 0), 1 the incoming antiquark, 4 the
// outgoing antiquark; boson momentum 6, quark propagator momenta 5 (column 0)
// and 7 (column 1).  Column 0 has quark leg 4, column 1 quark leg 1.
// Column 1 is written only where the gluon and the incoming antiquark carry
// different labels; in the other eight non-empty rows it stays 0.
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::gluon_antiquark {
using namespace WEXMIR::shape;

struct Plain {
    static constexpr int size = 88;
    static constexpr int P0 = 19, P1 = 28;

    static constexpr auto terms = entries({
        zboson_member( 3, ZS(0, 1, 0, 0)),
        propagator   ( 4, zboson, 6),
        photon_member( 5, 3),
        propagator   ( 6, photon, 6),
        boson_sum    ( 7, 3, 5),
        xentry       ( 8, XS(0, 8, 4, D)),
        zboson_member(10, ZF(3, 0, 1, 0)),
        photon_member(11, 10),
        boson_sum    (12, 10, 11),
        xentry       (13, XF(0, 8, 4, C)),
        zboson_member(15, ZS(4, 1, 0, 0)),
        photon_member(16, 15),
        boson_sum    (17, 15, 16),
        xentry       (18, XS(4, 8, 4, D)),
        propagator   (19, quark, 5),
        zboson_member(21, ZS(4, 0, 0, 0)),
        photon_member(22, 21),
        boson_sum    (23, 21, 22),
        zboson_member(25, ZF(2, 0, 4, 0)),
        photon_member(26, 25),
        boson_sum    (27, 25, 26),
        propagator   (28, quark, 7),
        xentry       (29, XF(0, 9, 4, C)),
        xentry       (30, XS(4, 9, 4, D)),
        xentry       (31, XS(1, 9, 0, D)),
        xentry       (32, XF(1, 9, 0, D)),
        zboson_member(34, ZF(2, 1, 0, 0)),
        photon_member(35, 34),
        boson_sum    (36, 34, 35),
        zboson_member(38, ZS(1, 0, 1, 0)),
        photon_member(39, 38),
        boson_sum    (40, 38, 39),
        zboson_member(42, ZS(1, 4, 1, 0)),
        photon_member(43, 42),
        boson_sum    (44, 42, 43),
        xentry       (45, XF(1, 8, 0, C)),
        xentry       (46, XS(1, 8, 0, C)),
        // The lepton-label-1 partners of the first eight pairs, in the same order.
        zboson_member(47, ZS(0, 1, 0, 1)),
        photon_member(48, 47),
        boson_sum    (49, 47, 48),
        zboson_member(50, ZF(2, 0, 1, 1)),
        photon_member(51, 50),
        boson_sum    (52, 50, 51),
        zboson_member(53, ZS(4, 1, 0, 1)),
        photon_member(54, 53),
        boson_sum    (55, 53, 54),
        zboson_member(56, ZS(4, 0, 0, 1)),
        photon_member(57, 56),
        boson_sum    (58, 56, 57),
        zboson_member(59, ZF(3, 0, 4, 1)),
        photon_member(60, 59),
        boson_sum    (61, 59, 60),
        zboson_member(62, ZF(3, 1, 0, 1)),
        photon_member(63, 62),
        boson_sum    (64, 62, 63),
        zboson_member(65, ZS(1, 0, 1, 1)),
        photon_member(66, 65),
        boson_sum    (67, 65, 66),
        zboson_member(68, ZS(1, 4, 1, 1)),
        photon_member(69, 68),
        boson_sum    (70, 68, 69),
        xentry       (71, XF(0, 8, 4, D)),
        // The last two lepton-label-0 pairs, each followed by its partner.
        zboson_member(73, ZF(3, 4, 0, 0)),
        photon_member(74, 73),
        boson_sum    (75, 73, 74),
        zboson_member(77, ZS(0, 4, 1, 0)),
        photon_member(78, 77),
        boson_sum    (79, 77, 78),
        xentry       (80, XF(0, 9, 4, D)),
        xentry       (81, XS(0, 9, 4, C)),
        zboson_member(82, ZF(2, 4, 0, 1)),
        photon_member(83, 82),
        boson_sum    (84, 82, 83),
        zboson_member(85, ZS(0, 4, 1, 1)),
        photon_member(86, 85),
        boson_sum    (87, 85, 86),
    });

    // column c = P_c × (signed row terms); a term t(b, x) is boson sum T[b] × X entry T[x].
    // Column 0: quark-leg terms (diagonal X entries T18, T30) negative, gluon terms positive.
    // Column 1: gluon terms only, all negative.
    static constexpr auto rows = helicity_rows({
        row( 0, col(-t(17, 18), +t( 7,  8)),  unwritten),
        row( 1, col(-t(17, 30)),              col(-t(23, 31))),
        row( 2, col(+t(36,  8), +t(40, 13)),  col(-t(23, 45), -t(27, 46))),
        row( 3, col(+t(40, 29)),              unwritten),
        row(12, col(-t(55, 18), +t(49,  8)),  unwritten),
        row(13, col(-t(55, 30)),              col(-t(58, 31))),
        row(14, col(+t(64,  8), +t(67, 13)),  col(-t(58, 45), -t(61, 46))),
        row(15, col(+t(67, 29)),              unwritten),
        row(16, col(+t( 7, 71)),              unwritten),
        row(17, col(+t( 7, 80), +t(12, 81)),  col(-t(75, 31), -t(79, 32))),
        row(18, col(-t(44, 18)),              col(-t(79, 46))),
        row(19, col(-t(44, 30), +t(40, 81)),  unwritten),
        row(28, col(+t(49, 71)),              unwritten),
        row(29, col(+t(49, 80), +t(52, 81)),  col(-t(84, 31), -t(87, 32))),
        row(30, col(-t(70, 18)),              col(-t(87, 46))),
        row(31, col(-t(70, 30), +t(67, 81)),  unwritten),
        // only the 16 non-empty rows are listed
    });
};

static_assert(well_formed<Plain>());

}  // namespace WEXMIR::shapes::gluon_antiquark
