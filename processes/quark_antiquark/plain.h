// q q̄ → μ⁻ μ⁺ g, plain shape: the plain classes and their quark-emitter copies.
// Particle 0 the incoming quark, 1 its antiquark, 4 the outgoing gluon;
// boson momentum 6, quark propagator momenta 5 (column 0) and 7 (column 1).
// Column 0 has quark leg 1, column 1 quark leg 0.
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::quark_antiquark {
using namespace WEXMIR::shape;

struct Plain {
    static constexpr int size = 86;
    static constexpr int P0 = 21, P1 = 32;

    static constexpr auto terms = entries({
        zboson_member( 3, ZS(0, 4, 0, 0)),
        propagator   ( 4, zboson, 6),
        photon_member( 5, 3),
        propagator   ( 6, photon, 6),
        boson_sum    ( 7, 3, 5),
        zboson_member( 9, ZF(2, 4, 0, 0)),
        photon_member(10, 9),
        boson_sum    (11, 9, 10),
        zboson_member(13, ZS(0, 1, 0, 0)),
        photon_member(14, 13),
        boson_sum    (15, 13, 14),
        xentry       (16, XS(1, 8, 1, D)),
        zboson_member(18, ZF(2, 1, 0, 0)),
        photon_member(19, 18),
        boson_sum    (20, 18, 19),
        propagator   (21, quark, 5),
        xentry       (22, XS(0, 8, 0, D)),
        zboson_member(24, ZF(3, 0, 1, 0)),
        photon_member(25, 24),
        boson_sum    (26, 24, 25),
        zboson_member(28, ZS(4, 1, 0, 0)),
        photon_member(29, 28),
        boson_sum    (30, 28, 29),
        xentry       (31, XS(4, 8, 0, D)),
        propagator   (32, quark, 7),
        zboson_member(34, ZF(3, 0, 4, 0)),
        photon_member(35, 34),
        boson_sum    (36, 34, 35),
        zboson_member(38, ZS(4, 0, 1, 0)),
        photon_member(39, 38),
        boson_sum    (40, 38, 39),
        zboson_member(42, ZS(1, 0, 1, 0)),
        photon_member(43, 42),
        boson_sum    (44, 42, 43),
        xentry       (45, XF(4, 8, 0, D)),
        xentry       (46, XS(1, 8, 4, C)),
        zboson_member(48, ZS(1, 4, 1, 0)),
        photon_member(49, 48),
        boson_sum    (50, 48, 49),
        // The lepton-label-1 partners of the pairs above, in the same order.
        zboson_member(51, ZS(0, 4, 0, 1)),
        photon_member(52, 51),
        boson_sum    (53, 51, 52),
        zboson_member(54, ZF(3, 4, 0, 1)),
        photon_member(55, 54),
        boson_sum    (56, 54, 55),
        zboson_member(57, ZS(0, 1, 0, 1)),
        photon_member(58, 57),
        boson_sum    (59, 57, 58),
        zboson_member(60, ZF(3, 1, 0, 1)),
        photon_member(61, 60),
        boson_sum    (62, 60, 61),
        zboson_member(63, ZF(2, 0, 1, 1)),
        photon_member(64, 63),
        boson_sum    (65, 63, 64),
        zboson_member(66, ZS(4, 1, 0, 1)),
        photon_member(67, 66),
        boson_sum    (68, 66, 67),
        zboson_member(69, ZF(2, 0, 4, 1)),
        photon_member(70, 69),
        boson_sum    (71, 69, 70),
        zboson_member(72, ZS(4, 0, 1, 1)),
        photon_member(73, 72),
        boson_sum    (74, 72, 73),
        zboson_member(75, ZS(1, 0, 1, 1)),
        photon_member(76, 75),
        boson_sum    (77, 75, 76),
        zboson_member(78, ZS(1, 4, 1, 1)),
        photon_member(79, 78),
        boson_sum    (80, 78, 79),
        // X-function entries on polarisation vector 9.
        xentry       (81, XS(1, 9, 4, D)),
        xentry       (82, XS(1, 9, 1, D)),
        xentry       (83, XS(0, 9, 0, D)),
        xentry       (84, XF(4, 9, 0, C)),
        xentry       (85, XS(4, 9, 0, C)),
    });

    // column c = P_c × (signed row terms); a term t(b, x) is boson sum T[b] × X entry T[x].
    // The quark-leg term stands first; column 0 carries it with +, the gluon
    // term with −; column 1 the other way round.
    static constexpr auto rows = helicity_rows({
        row( 0, col(+t(15, 16)),              col(-t(15, 22), +t(30, 31))),
        row( 1, col(+t(26, 16)),              col(-t(26, 22), +t(30, 45))),
        row( 2, col(+t(20, 16), -t(11, 46)),  col(-t(20, 22))),
        row( 3, col(+t(44, 16), -t(40, 46)),  col(-t(44, 22))),
        row(12, col(+t(59, 16)),              col(-t(59, 22), +t(68, 31))),
        row(13, col(+t(65, 16)),              col(-t(65, 22), +t(68, 45))),
        row(14, col(+t(62, 16), -t(56, 46)),  col(-t(62, 22))),
        row(15, col(+t(77, 16), -t(74, 46)),  col(-t(77, 22))),
        row(16, col(+t(15, 82), -t( 7, 81)),  col(-t(15, 83))),
        row(17, col(+t(26, 82), -t(36, 81)),  col(-t(26, 83))),
        row(18, col(+t(20, 82)),              col(-t(20, 83), +t(50, 84))),
        row(19, col(+t(44, 82)),              col(-t(44, 83), +t(50, 85))),
        row(28, col(+t(59, 82), -t(53, 81)),  col(-t(59, 83))),
        row(29, col(+t(65, 82), -t(71, 81)),  col(-t(65, 83))),
        row(30, col(+t(62, 82)),              col(-t(62, 83), +t(80, 84))),
        row(31, col(+t(77, 82)),              col(-t(77, 83), +t(80, 85))),
    });
};

static_assert(well_formed<Plain>());

}  // namespace WEXMIR::shapes::quark_antiquark
