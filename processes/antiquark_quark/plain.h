// q̄ q → μ⁻ μ⁺ g, plain shape: the plain classes and their quark-emitter copies.
// Particle 0 the incoming antiquark, 1 its quark, 4 the outgoing gluon;
// boson momentum 6, quark propagator momenta 5 (column 0) and 7 (column 1).
// Column 0 runs along the antiquark (X entries on vector 0), column 1 along
// the quark (X entries on vector 1).
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::antiquark_quark {
using namespace WEXMIR::shape;

struct Plain {
    static constexpr int size = 86;
    static constexpr int P0 = 18, P1 = 33;

    // Entries 0, 1, 2, 9, 13, 20, 24, 29, 35, 39, 43 and 47 are never written.
    static constexpr auto terms = entries({
        // lepton label 0
        zboson_member( 3, ZS(1, 0, 0, 0)),
        propagator   ( 4, zboson, 6),
        photon_member( 5, 3),
        propagator   ( 6, photon, 6),
        boson_sum    ( 7, 3, 5),
        xentry       ( 8, XS(0, 8, 0, D)),
        zboson_member(10, ZF(2, 0, 1, 0)),
        photon_member(11, 10),
        boson_sum    (12, 10, 11),
        zboson_member(14, ZS(1, 4, 0, 0)),
        photon_member(15, 14),
        boson_sum    (16, 14, 15),
        xentry       (17, XF(0, 8, 4, D)),
        propagator   (18, quark, 5),
        xentry       (19, XS(1, 8, 1, D)),
        zboson_member(21, ZF(3, 1, 0, 0)),
        photon_member(22, 21),
        boson_sum    (23, 21, 22),
        zboson_member(25, ZS(4, 0, 0, 0)),
        photon_member(26, 25),
        boson_sum    (27, 25, 26),
        xentry       (28, XS(4, 8, 1, D)),
        zboson_member(30, ZF(3, 4, 0, 0)),
        photon_member(31, 30),
        boson_sum    (32, 30, 31),
        propagator   (33, quark, 7),
        xentry       (34, XS(0, 8, 4, C)),
        zboson_member(36, ZS(0, 1, 1, 0)),
        photon_member(37, 36),
        boson_sum    (38, 36, 37),
        zboson_member(40, ZF(2, 0, 4, 0)),
        photon_member(41, 40),
        boson_sum    (42, 40, 41),
        zboson_member(44, ZS(0, 4, 1, 0)),
        photon_member(45, 44),
        boson_sum    (46, 44, 45),
        zboson_member(48, ZS(4, 1, 1, 0)),
        photon_member(49, 48),
        boson_sum    (50, 48, 49),
        // lepton label 1: the same groups, a flip form taking the other muon
        zboson_member(51, ZS(1, 0, 0, 1)),
        photon_member(52, 51),
        boson_sum    (53, 51, 52),
        zboson_member(54, ZF(3, 0, 1, 1)),
        photon_member(55, 54),
        boson_sum    (56, 54, 55),
        zboson_member(57, ZS(1, 4, 0, 1)),
        photon_member(58, 57),
        boson_sum    (59, 57, 58),
        zboson_member(60, ZF(2, 1, 0, 1)),
        photon_member(61, 60),
        boson_sum    (62, 60, 61),
        zboson_member(63, ZS(4, 0, 0, 1)),
        photon_member(64, 63),
        boson_sum    (65, 63, 64),
        zboson_member(66, ZF(2, 4, 0, 1)),
        photon_member(67, 66),
        boson_sum    (68, 66, 67),
        zboson_member(69, ZS(0, 1, 1, 1)),
        photon_member(70, 69),
        boson_sum    (71, 69, 70),
        zboson_member(72, ZF(3, 0, 4, 1)),
        photon_member(73, 72),
        boson_sum    (74, 72, 73),
        zboson_member(75, ZS(0, 4, 1, 1)),
        photon_member(76, 75),
        boson_sum    (77, 75, 76),
        zboson_member(78, ZS(4, 1, 1, 1)),
        photon_member(79, 78),
        boson_sum    (80, 78, 79),
        // polarisation vector 9
        xentry       (81, XS(0, 9, 0, D)),
        xentry       (82, XS(0, 9, 4, D)),
        xentry       (83, XS(1, 9, 1, D)),
        xentry       (84, XF(0, 9, 4, C)),
        xentry       (85, XS(4, 9, 1, C)),
    });

    // column c = P_c × (signed row terms); a term t(b, x) is boson sum T[b] × X entry T[x].
    // The quark-leg term stands first: − in column 0, + in column 1; a gluon
    // term carries the other sign.  Only the 16 non-empty rows are listed.
    static constexpr auto rows = helicity_rows({
        row( 0, col(-t( 7,  8)),              col(+t( 7, 19), -t(27, 28))),
        row( 1, col(-t(12,  8)),              col(+t(12, 19), -t(42, 28))),
        row( 2, col(-t(23,  8), +t(50, 17)),  col(+t(23, 19))),
        row( 3, col(-t(38,  8), +t(50, 34)),  col(+t(38, 19))),
        row(12, col(-t(53,  8)),              col(+t(53, 19), -t(65, 28))),
        row(13, col(-t(56,  8)),              col(+t(56, 19), -t(74, 28))),
        row(14, col(-t(62,  8), +t(80, 17)),  col(+t(62, 19))),
        row(15, col(-t(71,  8), +t(80, 34)),  col(+t(71, 19))),
        row(16, col(-t( 7, 81), +t(16, 82)),  col(+t( 7, 83))),
        row(17, col(-t(12, 81), +t(16, 84)),  col(+t(12, 83))),
        row(18, col(-t(23, 81)),              col(+t(23, 83), -t(32, 85))),
        row(19, col(-t(38, 81)),              col(+t(38, 83), -t(46, 85))),
        row(28, col(-t(53, 81), +t(59, 82)),  col(+t(53, 83))),
        row(29, col(-t(56, 81), +t(59, 84)),  col(+t(56, 83))),
        row(30, col(-t(62, 81)),              col(+t(62, 83), -t(68, 85))),
        row(31, col(-t(71, 81)),              col(+t(71, 83), -t(77, 85))),
    });
};

static_assert(well_formed<Plain>());

}  // namespace WEXMIR::shapes::antiquark_quark
