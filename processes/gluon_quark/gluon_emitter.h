// g q → μ⁻ μ⁺ q, gluon-emitter variant (emitter suffix __E0).
// The plain shape's entries renumbered, with six X entries added so that
// every X triple on the gluon vector holds both table choices in both forms:
// 24 XS(4, 8, 0; D), 32 XS(0, 9, 1; D), 33 XF(0, 9, 1; C), 37 XF(0, 8, 1; D),
// 38 XS(0, 8, 1; C) and 88 XS(4, 9, 0; C).
// Every row keeps the plain terms and gains the gluon terms of the row with
// the gluon's label flipped, on this row's polarisation vector; a moved term
// that the row already holds is counted once.  So every column of every
// non-empty row is written.
// Particle 0 the gluon, 1 the incoming quark, 4 the outgoing quark;
// boson momentum 6, quark propagator momenta 5 (column 0) and 7 (column 1).
// Column 0 has quark leg 1, column 1 quark leg 4.
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::gluon_quark {
using namespace WEXMIR::shape;

struct GluonEmitter {
    static constexpr int size = 95;
    static constexpr int P0 = 19, P1 = 31;

    // Never written: 0, 1, 2, 9, 14, 18, 20, 25, 39, 43, 47, 77, 81.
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
        propagator   (19, quark, 5),
        zboson_member(21, ZS(1, 0, 0, 0)),
        photon_member(22, 21),
        boson_sum    (23, 21, 22),
        xentry       (24, XS(4, 8, 0, D)),
        zboson_member(26, ZF(2, 0, 1, 0)),
        photon_member(27, 26),
        boson_sum    (28, 26, 27),
        xentry       (29, XF(4, 8, 0, D)),
        xentry       (30, XS(4, 8, 4, D)),
        propagator   (31, quark, 7),
        xentry       (32, XS(0, 9, 1, D)),
        xentry       (33, XF(0, 9, 1, C)),
        xentry       (34, XS(4, 9, 0, D)),
        xentry       (35, XF(4, 9, 0, D)),
        xentry       (36, XS(4, 9, 4, D)),
        xentry       (37, XF(0, 8, 1, D)),
        xentry       (38, XS(0, 8, 1, C)),
        zboson_member(40, ZF(3, 1, 0, 0)),
        photon_member(41, 40),
        boson_sum    (42, 40, 41),
        zboson_member(44, ZS(0, 1, 1, 0)),
        photon_member(45, 44),
        boson_sum    (46, 44, 45),
        zboson_member(48, ZS(4, 1, 1, 0)),
        photon_member(49, 48),
        boson_sum    (50, 48, 49),
        xentry       (51, XF(0, 9, 1, D)),
        xentry       (52, XS(0, 9, 1, C)),
        zboson_member(53, ZS(0, 4, 0, 1)),
        photon_member(54, 53),
        boson_sum    (55, 53, 54),
        zboson_member(56, ZF(2, 0, 4, 1)),
        photon_member(57, 56),
        boson_sum    (58, 56, 57),
        zboson_member(59, ZS(1, 4, 0, 1)),
        photon_member(60, 59),
        boson_sum    (61, 59, 60),
        zboson_member(62, ZS(1, 0, 0, 1)),
        photon_member(63, 62),
        boson_sum    (64, 62, 63),
        zboson_member(65, ZF(3, 0, 1, 1)),
        photon_member(66, 65),
        boson_sum    (67, 65, 66),
        zboson_member(68, ZF(2, 1, 0, 1)),
        photon_member(69, 68),
        boson_sum    (70, 68, 69),
        zboson_member(71, ZS(0, 1, 1, 1)),
        photon_member(72, 71),
        boson_sum    (73, 71, 72),
        zboson_member(74, ZS(4, 1, 1, 1)),
        photon_member(75, 74),
        boson_sum    (76, 74, 75),
        zboson_member(78, ZF(2, 4, 0, 0)),
        photon_member(79, 78),
        boson_sum    (80, 78, 79),
        zboson_member(82, ZS(4, 0, 1, 0)),
        photon_member(83, 82),
        boson_sum    (84, 82, 83),
        xentry       (85, XF(4, 8, 0, C)),
        xentry       (86, XS(4, 8, 0, C)),
        xentry       (87, XF(4, 9, 0, C)),
        xentry       (88, XS(4, 9, 0, C)),
        zboson_member(89, ZF(3, 4, 0, 1)),
        photon_member(90, 89),
        boson_sum    (91, 89, 90),
        zboson_member(92, ZS(4, 0, 1, 1)),
        photon_member(93, 92),
        boson_sum    (94, 92, 93),
    });

    // column c = P_c × (signed row terms); a term t(b, x) is boson sum T[b] × X entry T[x].
    // Column 0: gluon terms on (0, v, 1), each −.  Column 1: the quark-leg term
    // on the diagonal entry of vector 4, −, where h1 = h4, and gluon terms on
    // (4, v, 0), +.
    static constexpr auto rows = helicity_rows({
        row( 0, col(-t( 7,  8)),             col(-t(17, 30), +t(23, 24))),
        row( 1, col(-t( 7, 32)),             col(-t(17, 36), +t(23, 34))),
        row( 2, col(-t( 7, 37), -t(12, 38)), col(+t(42, 24), +t(46, 29))),
        row( 3, col(-t( 7, 51), -t(12, 52)), col(+t(42, 34), +t(46, 35))),
        row(12, col(-t(55,  8)),             col(-t(61, 30), +t(64, 24))),
        row(13, col(-t(55, 32)),             col(-t(61, 36), +t(64, 34))),
        row(14, col(-t(55, 37), -t(58, 38)), col(+t(70, 24), +t(73, 29))),
        row(15, col(-t(55, 51), -t(58, 52)), col(+t(70, 34), +t(73, 35))),
        row(16, col(-t(80,  8), -t(84, 13)), col(+t(23, 85), +t(28, 86))),
        row(17, col(-t(80, 32), -t(84, 33)), col(+t(23, 87), +t(28, 88))),
        row(18, col(-t(84, 38)),             col(-t(50, 30), +t(46, 86))),
        row(19, col(-t(84, 52)),             col(-t(50, 36), +t(46, 88))),
        row(28, col(-t(91,  8), -t(94, 13)), col(+t(64, 85), +t(67, 86))),
        row(29, col(-t(91, 32), -t(94, 33)), col(+t(64, 87), +t(67, 88))),
        row(30, col(-t(94, 38)),             col(-t(76, 30), +t(73, 86))),
        row(31, col(-t(94, 52)),             col(-t(76, 36), +t(73, 88))),
    });
};

static_assert(well_formed<GluonEmitter>());

}  // namespace WEXMIR::shapes::gluon_quark
