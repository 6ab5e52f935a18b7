// q g → μ⁻ μ⁺ q, plain shape: the plain classes and their quark-emitter copies
// (emitter suffixes __E0 and __E4).
// Particle 0 the incoming quark, 1 the gluon, 4 the outgoing quark;
// boson momentum 6, quark propagator momenta 5 (column 0) and 7 (column 1).
// Column 0 has quark leg 0, column 1 quark leg 4.
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::quark_gluon {
using namespace WEXMIR::shape;

struct Plain {
    static constexpr int size = 86;
    static constexpr int P0 = 18, P1 = 32;

    static constexpr auto terms = entries({
        zboson_member( 3, ZS(0, 4, 0, 0)),
        propagator   ( 4, zboson, 6),
        photon_member( 5, 3),
        propagator   ( 6, photon, 6),
        boson_sum    ( 7, 3, 5),
        xentry       ( 8, XS(0, 8, 0, D)),
        zboson_member(10, ZF(3, 0, 4, 0)),
        photon_member(11, 10),
        boson_sum    (12, 10, 11),
        zboson_member(14, ZS(1, 4, 0, 0)),
        photon_member(15, 14),
        boson_sum    (16, 14, 15),
        xentry       (17, XS(1, 8, 0, D)),
        propagator   (18, quark, 5),
        zboson_member(20, ZS(0, 1, 0, 0)),
        photon_member(21, 20),
        boson_sum    (22, 20, 21),
        zboson_member(24, ZF(2, 1, 0, 0)),
        photon_member(25, 24),
        boson_sum    (26, 24, 25),
        xentry       (27, XS(4, 8, 4, D)),
        zboson_member(29, ZF(2, 4, 0, 0)),
        photon_member(30, 29),
        boson_sum    (31, 29, 30),
        propagator   (32, quark, 7),
        xentry       (33, XF(1, 8, 0, D)),
        zboson_member(35, ZF(3, 0, 1, 0)),
        photon_member(36, 35),
        boson_sum    (37, 35, 36),
        zboson_member(39, ZS(1, 0, 1, 0)),
        photon_member(40, 39),
        boson_sum    (41, 39, 40),
        zboson_member(43, ZS(4, 0, 1, 0)),
        photon_member(44, 43),
        boson_sum    (45, 43, 44),
        // X-function entries on polarisation vector 9.
        xentry       (46, XS(0, 9, 0, D)),
        xentry       (47, XF(1, 9, 0, C)),
        xentry       (48, XS(4, 9, 1, D)),
        xentry       (49, XS(4, 9, 4, D)),
        xentry       (50, XS(1, 9, 0, C)),
        // The lepton-label-1 partners of the pairs above, in the same order.
        zboson_member(51, ZS(0, 4, 0, 1)),
        photon_member(52, 51),
        boson_sum    (53, 51, 52),
        zboson_member(54, ZF(2, 0, 4, 1)),
        photon_member(55, 54),
        boson_sum    (56, 54, 55),
        zboson_member(57, ZS(1, 4, 0, 1)),
        photon_member(58, 57),
        boson_sum    (59, 57, 58),
        zboson_member(60, ZS(0, 1, 0, 1)),
        photon_member(61, 60),
        boson_sum    (62, 60, 61),
        zboson_member(63, ZF(3, 1, 0, 1)),
        photon_member(64, 63),
        boson_sum    (65, 63, 64),
        zboson_member(66, ZF(3, 4, 0, 1)),
        photon_member(67, 66),
        boson_sum    (68, 66, 67),
        zboson_member(69, ZF(2, 0, 1, 1)),
        photon_member(70, 69),
        boson_sum    (71, 69, 70),
        zboson_member(72, ZS(1, 0, 1, 1)),
        photon_member(73, 72),
        boson_sum    (74, 72, 73),
        zboson_member(75, ZS(4, 0, 1, 1)),
        photon_member(76, 75),
        boson_sum    (77, 75, 76),
        // The straight pairs on the gluon and the outgoing quark, both lepton labels.
        zboson_member(79, ZS(4, 1, 1, 0)),
        photon_member(80, 79),
        boson_sum    (81, 79, 80),
        xentry       (82, XS(4, 8, 1, C)),
        zboson_member(83, ZS(4, 1, 1, 1)),
        photon_member(84, 83),
        boson_sum    (85, 83, 84),
    });

    // column c = P_c × (signed row terms); a term t(b, x) is boson sum T[b] × X entry T[x].
    // Every term of column 0 carries −; in column 1 the quark-leg term carries −
    // and the gluon term +.  Column 1 has two terms exactly where h1 ≠ h4.
    static constexpr auto rows = helicity_rows({
        row( 0, col(-t(16, 17)),  col(-t( 7, 27))),
        row( 1, col(-t(16, 33)),  col(-t(12, 27))),
        row( 2, col(-t( 7, 46)),  col(-t( 7, 49), +t(22, 48))),
        row( 3, col(-t(12, 46)),  col(-t(12, 49), +t(37, 48))),
        row(12, col(-t(59, 17)),  col(-t(53, 27))),
        row(13, col(-t(59, 33)),  col(-t(56, 27))),
        row(14, col(-t(53, 46)),  col(-t(53, 49), +t(62, 48))),
        row(15, col(-t(56, 46)),  col(-t(56, 49), +t(71, 48))),
        row(16, col(-t(31,  8)),  col(-t(31, 27), +t(26, 82))),
        row(17, col(-t(45,  8)),  col(-t(45, 27), +t(41, 82))),
        row(18, col(-t(81, 47)),  col(-t(31, 49))),
        row(19, col(-t(81, 50)),  col(-t(45, 49))),
        row(28, col(-t(68,  8)),  col(-t(68, 27), +t(65, 82))),
        row(29, col(-t(77,  8)),  col(-t(77, 27), +t(74, 82))),
        row(30, col(-t(85, 47)),  col(-t(68, 49))),
        row(31, col(-t(85, 50)),  col(-t(77, 49))),
    });
};

static_assert(well_formed<Plain>());

}  // namespace WEXMIR::shapes::quark_gluon
