// q̄ q → μ⁻ μ⁺ g, gluon-emitter variant: the classes whose emitter is the gluon.
// The plain table with six X entries added (17, 35, 53, 86, 88, 90), which
// give every X triple on the gluon both pair-table choices; the plain entries
// keep their order and move up past the added ones.  Every column of every
// non-empty row holds a quark-leg term and a gluon term.
// Particle 0 the incoming antiquark, 1 its quark, 4 the outgoing gluon;
// boson momentum 6, quark propagator momenta 5 (column 0) and 7 (column 1).
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::antiquark_quark {
using namespace WEXMIR::shape;

struct GluonEmitter {
    static constexpr int size = 92;
    static constexpr int P0 = 19, P1 = 34;

    // Entries 0, 1, 2, 9, 13, 21, 25, 30, 37, 41, 45 and 49 are never written.
    static constexpr auto terms = entries({
        // lepton label 0, with the X entries on polarisation vector 8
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
        xentry       (17, XS(0, 8, 4, D)),  // added
        xentry       (18, XF(0, 8, 4, D)),
        propagator   (19, quark, 5),
        xentry       (20, XS(1, 8, 1, D)),
        zboson_member(22, ZF(3, 1, 0, 0)),
        photon_member(23, 22),
        boson_sum    (24, 22, 23),
        zboson_member(26, ZS(4, 0, 0, 0)),
        photon_member(27, 26),
        boson_sum    (28, 26, 27),
        xentry       (29, XS(4, 8, 1, D)),
        zboson_member(31, ZF(3, 4, 0, 0)),
        photon_member(32, 31),
        boson_sum    (33, 31, 32),
        propagator   (34, quark, 7),
        xentry       (35, XF(0, 8, 4, C)),  // added
        xentry       (36, XS(0, 8, 4, C)),
        zboson_member(38, ZS(0, 1, 1, 0)),
        photon_member(39, 38),
        boson_sum    (40, 38, 39),
        zboson_member(42, ZF(2, 0, 4, 0)),
        photon_member(43, 42),
        boson_sum    (44, 42, 43),
        zboson_member(46, ZS(0, 4, 1, 0)),
        photon_member(47, 46),
        boson_sum    (48, 46, 47),
        zboson_member(50, ZS(4, 1, 1, 0)),
        photon_member(51, 50),
        boson_sum    (52, 50, 51),
        xentry       (53, XS(4, 8, 1, C)),  // added
        // lepton label 1: the same groups, a flip form taking the other muon
        zboson_member(54, ZS(1, 0, 0, 1)),
        photon_member(55, 54),
        boson_sum    (56, 54, 55),
        zboson_member(57, ZF(3, 0, 1, 1)),
        photon_member(58, 57),
        boson_sum    (59, 57, 58),
        zboson_member(60, ZS(1, 4, 0, 1)),
        photon_member(61, 60),
        boson_sum    (62, 60, 61),
        zboson_member(63, ZF(2, 1, 0, 1)),
        photon_member(64, 63),
        boson_sum    (65, 63, 64),
        zboson_member(66, ZS(4, 0, 0, 1)),
        photon_member(67, 66),
        boson_sum    (68, 66, 67),
        zboson_member(69, ZF(2, 4, 0, 1)),
        photon_member(70, 69),
        boson_sum    (71, 69, 70),
        zboson_member(72, ZS(0, 1, 1, 1)),
        photon_member(73, 72),
        boson_sum    (74, 72, 73),
        zboson_member(75, ZF(3, 0, 4, 1)),
        photon_member(76, 75),
        boson_sum    (77, 75, 76),
        zboson_member(78, ZS(0, 4, 1, 1)),
        photon_member(79, 78),
        boson_sum    (80, 78, 79),
        zboson_member(81, ZS(4, 1, 1, 1)),
        photon_member(82, 81),
        boson_sum    (83, 81, 82),
        // polarisation vector 9: the vector-8 X entries 8, 17, 18, 20, 29, 35, 36, 53 in turn
        xentry       (84, XS(0, 9, 0, D)),
        xentry       (85, XS(0, 9, 4, D)),
        xentry       (86, XF(0, 9, 4, D)),  // added
        xentry       (87, XS(1, 9, 1, D)),
        xentry       (88, XS(4, 9, 1, D)),  // added
        xentry       (89, XF(0, 9, 4, C)),
        xentry       (90, XS(0, 9, 4, C)),  // added
        xentry       (91, XS(4, 9, 1, C)),
    });

    // column c = P_c × (quark-leg term, gluon term); a term t(b, x) is boson
    // sum T[b] × X entry T[x].  Column 0: −quark leg +gluon; column 1: +quark
    // leg −gluon.  Only the 16 non-empty rows are listed.
    static constexpr auto rows = helicity_rows({
        row( 0, col(-t( 7,  8), +t(16, 17)),  col(+t( 7, 20), -t(28, 29))),
        row( 1, col(-t(12,  8), +t(16, 35)),  col(+t(12, 20), -t(44, 29))),
        row( 2, col(-t(24,  8), +t(52, 18)),  col(+t(24, 20), -t(33, 53))),
        row( 3, col(-t(40,  8), +t(52, 36)),  col(+t(40, 20), -t(48, 53))),
        row(12, col(-t(56,  8), +t(62, 17)),  col(+t(56, 20), -t(68, 29))),
        row(13, col(-t(59,  8), +t(62, 35)),  col(+t(59, 20), -t(77, 29))),
        row(14, col(-t(65,  8), +t(83, 18)),  col(+t(65, 20), -t(71, 53))),
        row(15, col(-t(74,  8), +t(83, 36)),  col(+t(74, 20), -t(80, 53))),
        row(16, col(-t( 7, 84), +t(16, 85)),  col(+t( 7, 87), -t(28, 88))),
        row(17, col(-t(12, 84), +t(16, 89)),  col(+t(12, 87), -t(44, 88))),
        row(18, col(-t(24, 84), +t(52, 86)),  col(+t(24, 87), -t(33, 91))),
        row(19, col(-t(40, 84), +t(52, 90)),  col(+t(40, 87), -t(48, 91))),
        row(28, col(-t(56, 84), +t(62, 85)),  col(+t(56, 87), -t(68, 88))),
        row(29, col(-t(59, 84), +t(62, 89)),  col(+t(59, 87), -t(77, 88))),
        row(30, col(-t(65, 84), +t(83, 86)),  col(+t(65, 87), -t(71, 91))),
        row(31, col(-t(74, 84), +t(83, 90)),  col(+t(74, 87), -t(80, 91))),
    });
};

static_assert(well_formed<GluonEmitter>());

}  // namespace WEXMIR::shapes::antiquark_quark
