//Maya ASCII 2020 scene
//Name: skinnedBox.ma
//Codeset: 1252
requires maya "2020";
currentUnit -l centimeter -a degree -t film;
fileInfo "application" "maya";
createNode joint -n "root";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A001";
	addAttr -ci true -sn "liw" -ln "lockInfluenceWeights" -min 0 -max 1 -at "bool";
	setAttr ".t" -type "double3" 0 0 -6 ;
	setAttr ".uoc" 1;
	setAttr ".mnrl" -type "double3" -360 -360 -360 ;
	setAttr ".mxrl" -type "double3" 360 360 360 ;
	setAttr ".radi" 0.5;
createNode transform -n "box";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A002";
	setAttr ".t" -type "double3" 0 0 -6 ;
createNode mesh -n "boxShape" -p "box";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A003";
	setAttr -k off ".v";
	setAttr -s 4 ".iog[0].og";
	setAttr ".vir" yes;
	setAttr ".vif" yes;
	setAttr ".uvst[0].uvsn" -type "string" "map1";
	setAttr ".cuvs" -type "string" "map1";
	setAttr ".dcc" -type "string" "Ambient+Diffuse";
	setAttr ".covm[0]"  0 1 1;
	setAttr ".cdvm[0]"  0 1 1;
createNode mesh -n "boxShapeOrig" -p "box";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A004";
	setAttr -k off ".v";
	setAttr ".io" yes;
	setAttr ".uvst[0].uvsn" -type "string" "map1";
	setAttr -s 14 ".uvst[0].uvsp[0:13]" -type "float2" 0.375 0 0.625 0 0.375
		 0.25 0.625 0.25 0.375 0.5 0.625 0.5 0.375 0.75 0.625 0.75 0.375 1 0.625 1 0.875
		 0 0.875 0.25 0.125 0 0.125 0.25;
	setAttr ".cuvs" -type "string" "map1";
	setAttr ".dcc" -type "string" "Ambient+Diffuse";
	setAttr -s 8 ".vt[0:7]"  -2 -2 2 2 -2 2 -2 2 2 2 2 2 -2 2 -2 2 2 -2
		 -2 -2 -2 2 -2 -2;
	setAttr -s 12 ".ed[0:11]"  0 1 0 2 3 0 4 5 0 6 7 0 0 2 0 1 3 0 2 4 0
		 3 5 0 4 6 0 5 7 0 6 0 0 7 1 0;
	setAttr -s 6 -ch 24 ".fc[0:5]" -type "polyFaces" 
		f 4 0 5 -2 -5
		mu 0 4 0 1 3 2
		f 4 1 7 -3 -6
		mu 0 4 2 3 5 4
		f 4 2 9 -4 -8
		mu 0 4 4 5 7 6
		f 4 3 11 -1 -10
		mu 0 4 6 7 9 8
		f 4 -12 -10 -8 -6
		mu 0 4 1 10 11 3
		f 4 10 4 6 8
		mu 0 4 12 0 2 13;
	setAttr ".cd" -type "dataPolyComponent" Index_Data Edge 0 ;
	setAttr ".cvd" -type "dataPolyComponent" Index_Data Vertex 0 ;
	setAttr ".pd[0]" -type "dataPolyComponent" Index_Data UV 0 ;
	setAttr ".hfd" -type "dataPolyComponent" Index_Data Face 0 ;
createNode skinCluster -n "skinCluster1";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A005";
	setAttr -s 8 ".wl";
	setAttr ".wl[0:7].w"
		1 0 1
		1 0 1
		1 0 1
		1 0 1
		1 0 1
		1 0 1
		1 0 1
		1 0 1;
	setAttr ".pm[0]" -type "matrix" 1 0 0 0 0 1 0 0 0 0 1 0 0 0 6 1;
	setAttr ".gm" -type "matrix" 1 0 0 0 0 1 0 0 0 0 1 0 0 0 -6 1;
	setAttr ".dpf[0]"  4;
	setAttr ".mmi" yes;
	setAttr ".mi" 5;
	setAttr ".ucm" yes;
createNode tweak -n "tweak1";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A006";
createNode objectSet -n "skinCluster1Set";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A007";
	setAttr ".ihi" 0;
	setAttr ".vo" yes;
createNode groupId -n "skinCluster1GroupId";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A008";
	setAttr ".ihi" 0;
createNode groupParts -n "skinCluster1GroupParts";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A009";
	setAttr ".ihi" 0;
	setAttr ".ic" -type "componentList" 1 "vtx[*]";
createNode objectSet -n "tweakSet1";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A010";
	setAttr ".ihi" 0;
	setAttr ".vo" yes;
createNode groupId -n "groupId2";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A011";
	setAttr ".ihi" 0;
createNode groupParts -n "groupParts2";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A012";
	setAttr ".ihi" 0;
	setAttr ".ic" -type "componentList" 1 "vtx[*]";
createNode dagPose -n "bindPose1";
	rename -uid "5B3C9A40-4D1E-7F21-9A6B-8C19F0E2A013";
	setAttr ".xm[0]" -type "matrix" "xform" 1 1 1 0 0 0 0 0 0 -6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 1 1 1 1 yes;
	setAttr ".bp" yes;
connectAttr "skinCluster1GroupId.id" "boxShape.iog.og[0].gid";
connectAttr "skinCluster1Set.mwc" "boxShape.iog.og[0].gco";
connectAttr "groupId2.id" "boxShape.iog.og[1].gid";
connectAttr "tweakSet1.mwc" "boxShape.iog.og[1].gco";
connectAttr "skinCluster1.og[0]" "boxShape.i";
connectAttr "tweak1.vl[0].vt[0]" "boxShape.twl";
connectAttr "skinCluster1GroupParts.og" "skinCluster1.ip[0].ig";
connectAttr "skinCluster1GroupId.id" "skinCluster1.ip[0].gi";
connectAttr "bindPose1.msg" "skinCluster1.bp";
connectAttr "root.wm" "skinCluster1.ma[0]";
connectAttr "root.liw" "skinCluster1.lw[0]";
connectAttr "root.obcc" "skinCluster1.ifcl[0]";
connectAttr "groupParts2.og" "tweak1.ip[0].ig";
connectAttr "groupId2.id" "tweak1.ip[0].gi";
connectAttr "skinCluster1GroupId.msg" "skinCluster1Set.gn" -na;
connectAttr "boxShape.iog.og[0]" "skinCluster1Set.dsm" -na;
connectAttr "skinCluster1.msg" "skinCluster1Set.ub[0]";
connectAttr "tweak1.og[0]" "skinCluster1GroupParts.ig";
connectAttr "skinCluster1GroupId.id" "skinCluster1GroupParts.gi";
connectAttr "groupId2.msg" "tweakSet1.gn" -na;
connectAttr "boxShape.iog.og[1]" "tweakSet1.dsm" -na;
connectAttr "tweak1.msg" "tweakSet1.ub[0]";
connectAttr "boxShapeOrig.w" "groupParts2.ig";
connectAttr "groupId2.id" "groupParts2.gi";
connectAttr "root.msg" "bindPose1.m[0]";
connectAttr "bindPose1.w" "bindPose1.p[0]";
connectAttr "root.bps" "bindPose1.wm[0]";
connectAttr "boxShape.iog" ":initialShadingGroup.dsm" -na;
// End of skinnedBox.ma
