// q̄ g → μ⁻ μ⁺ q̄, plain shape: the plain classes and their quark-emitter copies.
// Particle 0 the incoming antiquark, 1 the gluon, 4 the outgoing antiquark;
// boson momentum 5, quark propagator momenta 6 (column 0) and 7 (column 1).
// Column 0 has quark leg 4, column 1 quark leg 0.
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::antiquark_gluon {
using namespace WEXMIR::shape;

struct Plain {
    static constexpr int size = 86;
    static constexpr int P0 = 22, P1 = 33;

    static constexpr auto terms = entries({
        zboson_member( 3, ZS(4, 0, 0, 0)),
        propagator   ( 4, zboson, 5),
        photon_member( 5, 3),
        propagator   ( 6, photon, 5),
        boson_sum    ( 7, 3, 5),
        xentry       ( 8, XS(4, 8, 4, D)),
        zboson_member(10, ZF(3, 4, 0, 0)),
        photon_member(11, 10),
        boson_sum    (12, 10, 11),
        zboson_member(14, ZS(1, 0, 0, 0)),
        photon_member(15, 14),
        boson_sum    (16, 14, 15),
        xentry       (17, XS(1, 8, 4, D)),
        zboson_member(19, ZF(3, 1, 0, 0)),
        photon_member(20, 19),
        boson_sum    (21, 19, 20),
        propagator   (22, quark, 6),
        xentry       (23, XS(0, 8, 0, D)),
        zboson_member(25, ZF(2, 0, 4, 0)),
        photon_member(26, 25),
        boson_sum    (27, 25, 26),
        zboson_member(29, ZS(4, 1, 0, 0)),
        photon_member(30, 29),
        boson_sum    (31, 29, 30),
        xentry       (32, XF(0, 8, 1, D)),
        propagator   (33, quark, 7),
        zboson_member(35, ZS(0, 4, 1, 0)),
        photon_member(36, 35),
        boson_sum    (37, 35, 36),
        zboson_member(39, ZF(2, 0, 1, 0)),
        photon_member(40, 39),
        boson_sum    (41, 39, 40),
        zboson_member(43, ZS(0, 1, 1, 0)),
        photon_member(44, 43),
        boson_sum    (45, 43, 44),
        xentry       (46, XS(0, 8, 1, C)),
        xentry       (47, XS(4, 9, 4, D)),
        xentry       (48, XS(0, 9, 0, D)),
        xentry       (49, XS(0, 9, 1, D)),
        xentry       (50, XF(0, 9, 1, C)),
        // The lepton-label-1 partners of the pairs above, in the same order.
        zboson_member(51, ZS(4, 0, 0, 1)),
        photon_member(52, 51),
        boson_sum    (53, 51, 52),
        zboson_member(54, ZF(2, 4, 0, 1)),
        photon_member(55, 54),
        boson_sum    (56, 54, 55),
        zboson_member(57, ZS(1, 0, 0, 1)),
        photon_member(58, 57),
        boson_sum    (59, 57, 58),
        zboson_member(60, ZF(2, 1, 0, 1)),
        photon_member(61, 60),
        boson_sum    (62, 60, 61),
        zboson_member(63, ZF(3, 0, 4, 1)),
        photon_member(64, 63),
        boson_sum    (65, 63, 64),
        zboson_member(66, ZS(4, 1, 0, 1)),
        photon_member(67, 66),
        boson_sum    (68, 66, 67),
        zboson_member(69, ZS(0, 4, 1, 1)),
        photon_member(70, 69),
        boson_sum    (71, 69, 70),
        zboson_member(72, ZF(3, 0, 1, 1)),
        photon_member(73, 72),
        boson_sum    (74, 72, 73),
        zboson_member(75, ZS(0, 1, 1, 1)),
        photon_member(76, 75),
        boson_sum    (77, 75, 76),
        // The straight forms on the pair (1, 4) with quark label 1.
        zboson_member(79, ZS(1, 4, 1, 0)),
        photon_member(80, 79),
        boson_sum    (81, 79, 80),
        xentry       (82, XS(1, 9, 4, C)),
        zboson_member(83, ZS(1, 4, 1, 1)),
        photon_member(84, 83),
        boson_sum    (85, 83, 84),
    });

    // column c = P_c × (signed row terms); a term t(b, x) is boson sum T[b] × X entry T[x].
    // Column 0: leg terms on XS(4, v, 4) carry −, gluon terms +; column 1: every term −.
    static constexpr auto rows = helicity_rows({
        row( 0, col(-t( 7,  8), +t(16, 17)),  col(-t( 7, 23))),
        row( 1, col(-t(27,  8), +t(41, 17)),  col(-t(27, 23))),
        row( 2, col(-t( 7, 47)),              col(-t(31, 49))),
        row( 3, col(-t(27, 47)),              col(-t(31, 50))),
        row(12, col(-t(53,  8), +t(59, 17)),  col(-t(53, 23))),
        row(13, col(-t(65,  8), +t(74, 17)),  col(-t(65, 23))),
        row(14, col(-t(53, 47)),              col(-t(68, 49))),
        row(15, col(-t(65, 47)),              col(-t(68, 50))),
        row(16, col(-t(12,  8)),              col(-t(81, 32))),
        row(17, col(-t(37,  8)),              col(-t(81, 46))),
        row(18, col(-t(12, 47), +t(21, 82)),  col(-t(12, 48))),
        row(19, col(-t(37, 47), +t(45, 82)),  col(-t(37, 48))),
        row(28, col(-t(56,  8)),              col(-t(85, 32))),
        row(29, col(-t(71,  8)),              col(-t(85, 46))),
        row(30, col(-t(56, 47), +t(62, 82)),  col(-t(56, 48))),
        row(31, col(-t(71, 47), +t(77, 82)),  col(-t(71, 48))),
    });
};

static_assert(well_formed<Plain>());

}  // namespace WEXMIR::shapes::antiquark_gluon
