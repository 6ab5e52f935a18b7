// q̄ g → μ⁻ μ⁺ q̄, gluon-emitter variant: the classes whose emitter suffix
// names the gluon (particle 1).
// Same boson side and propagators as the plain shape (boson momentum 5, quark
// propagator momenta 6 and 7), numbered afresh.  It holds both table choices
// of every X entry on the gluon vector and computes no diagonal X entry on
// vector 0: column 0 is a leg term on XS(4, v, 4) plus a gluon term in every
// row, column 1 a single gluon term on the triple (0, v, 1).
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::antiquark_gluon {
using namespace WEXMIR::shape;

struct GluonEmitter {
    static constexpr int size = 92;
    static constexpr int P0 = 22, P1 = 34;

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
        zboson_member(25, ZF(2, 0, 4, 0)),
        photon_member(26, 25),
        boson_sum    (27, 25, 26),
        zboson_member(29, ZS(4, 1, 0, 0)),
        photon_member(30, 29),
        boson_sum    (31, 29, 30),
        xentry       (32, XS(0, 8, 1, D)),
        xentry       (33, XF(0, 8, 1, D)),
        propagator   (34, quark, 7),
        zboson_member(36, ZS(0, 4, 1, 0)),
        photon_member(37, 36),
        boson_sum    (38, 36, 37),
        zboson_member(40, ZF(2, 0, 1, 0)),
        photon_member(41, 40),
        boson_sum    (42, 40, 41),
        zboson_member(44, ZS(0, 1, 1, 0)),
        photon_member(45, 44),
        boson_sum    (46, 44, 45),
        xentry       (47, XF(0, 8, 1, C)),
        xentry       (48, XS(0, 8, 1, C)),
        xentry       (49, XS(4, 9, 4, D)),
        xentry       (50, XS(1, 9, 4, D)),
        xentry       (52, XS(0, 9, 1, D)),
        xentry       (53, XF(0, 9, 1, D)),
        xentry       (54, XF(0, 9, 1, C)),
        xentry       (55, XS(0, 9, 1, C)),
        // The lepton-label-1 partners of the pairs above, in the same order.
        zboson_member(56, ZS(4, 0, 0, 1)),
        photon_member(57, 56),
        boson_sum    (58, 56, 57),
        zboson_member(59, ZF(2, 4, 0, 1)),
        photon_member(60, 59),
        boson_sum    (61, 59, 60),
        zboson_member(62, ZS(1, 0, 0, 1)),
        photon_member(63, 62),
        boson_sum    (64, 62, 63),
        zboson_member(65, ZF(2, 1, 0, 1)),
        photon_member(66, 65),
        boson_sum    (67, 65, 66),
        zboson_member(68, ZF(3, 0, 4, 1)),
        photon_member(69, 68),
        boson_sum    (70, 68, 69),
        zboson_member(71, ZS(4, 1, 0, 1)),
        photon_member(72, 71),
        boson_sum    (73, 71, 72),
        zboson_member(74, ZS(0, 4, 1, 1)),
        photon_member(75, 74),
        boson_sum    (76, 74, 75),
        zboson_member(77, ZF(3, 0, 1, 1)),
        photon_member(78, 77),
        boson_sum    (79, 77, 78),
        zboson_member(80, ZS(0, 1, 1, 1)),
        photon_member(81, 80),
        boson_sum    (82, 80, 81),
        xentry       (83, XS(1, 8, 4, C)),
        // The straight forms on the pair (1, 4) with quark label 1.
        zboson_member(85, ZS(1, 4, 1, 0)),
        photon_member(86, 85),
        boson_sum    (87, 85, 86),
        xentry       (88, XS(1, 9, 4, C)),
        zboson_member(89, ZS(1, 4, 1, 1)),
        photon_member(90, 89),
        boson_sum    (91, 89, 90),
    });

    // column c = P_c × (signed row terms); a term t(b, x) is boson sum T[b] × X entry T[x].
    // Column 0: leg term on XS(4, v, 4) −, gluon term +; column 1: gluon term −.
    static constexpr auto rows = helicity_rows({
        row( 0, col(-t( 7,  8), +t(16, 17)),  col(-t(31, 32))),
        row( 1, col(-t(27,  8), +t(42, 17)),  col(-t(31, 47))),
        row( 2, col(-t( 7, 49), +t(16, 50)),  col(-t(31, 52))),
        row( 3, col(-t(27, 49), +t(42, 50)),  col(-t(31, 54))),
        row(12, col(-t(58,  8), +t(64, 17)),  col(-t(73, 32))),
        row(13, col(-t(70,  8), +t(79, 17)),  col(-t(73, 47))),
        row(14, col(-t(58, 49), +t(64, 50)),  col(-t(73, 52))),
        row(15, col(-t(70, 49), +t(79, 50)),  col(-t(73, 54))),
        row(16, col(-t(12,  8), +t(21, 83)),  col(-t(87, 33))),
        row(17, col(-t(38,  8), +t(46, 83)),  col(-t(87, 48))),
        row(18, col(-t(12, 49), +t(21, 88)),  col(-t(87, 53))),
        row(19, col(-t(38, 49), +t(46, 88)),  col(-t(87, 55))),
        row(28, col(-t(61,  8), +t(67, 83)),  col(-t(91, 33))),
        row(29, col(-t(76,  8), +t(82, 83)),  col(-t(91, 48))),
        row(30, col(-t(61, 49), +t(67, 88)),  col(-t(91, 53))),
        row(31, col(-t(76, 49), +t(82, 88)),  col(-t(91, 55))),
    });
};

static_assert(well_formed<GluonEmitter>());

}  // namespace WEXMIR::shapes::antiquark_gluon
