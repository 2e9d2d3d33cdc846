//Maya ASCII 2020 scene
//Name: workshop.ma
//Codeset: 1252
file -rdi 1 -ns "set" -rfn "setRN" -op "v=0;" -typ "mayaAscii" "C:/sets/set.ma";
file -r -ns "set" -dr 1 -rfn "setRN" -op "v=0;" -typ "mayaAscii" "C:/sets/set.ma";
requires maya "2020";
requires -nodeType "fancyShader" -dataType "fancyData" "fancy" "4.0.0";
currentUnit -l meter -a degree -t ntsc;
fileInfo "application" "maya";
fileInfo "note" ("one, "
		+ "two");
createNode transform -s -n "persp";
	rename -uid "0A1B2C3D-4000-0001-0002-0123456789AB";
	setAttr ".v" no;
	setAttr ".t" -type "double3" 1 2 3e+000 ;
createNode camera -s -n "perspShape" -p "persp";
	setAttr -k off ".v" no;
	setAttr ".fl" 50;
	setAttr ".hc" -type "string" "viewSet -p %camera";
createNode transform -n "backdrop" -p "perspShape";
createNode fancyPlane -n "backdropShape" -p "perspShape->backdrop";
createNode transform -n "left";
	addAttr -ci true -sn "tint" -ln "tint" -uac -at "float3" -nc 3;
	addAttr -ci true -sn "tintr" -ln "tintR" -at "float" -p "tint";
	addAttr -ci true -sn "tintg" -ln "tintG" -at "float" -p "tint";
	addAttr -ci true -sn "tintb" -ln "tintB" -at "float" -p "tint";
	addAttr -ci true -h true -sn "aal" -ln "attributeAliasList" -dt "attributeAlias";
	setAttr -av -k on ".tx";
	setAttr -l on -cb on ".tint" -type "float3" 0.25 0.5 1 ;
	setAttr ".aal" -type "attributeAlias" {"smile","weight[0]"} ;
	setAttr ".xm" -type "matrix" "xform" 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 1 1 1 1 yes;
lockNode -l 1 ;
createNode transform -n "tile" -p "left";
createNode mesh -n "tileShape" -p "|left|tile";
	setAttr -s 2 ".iog";
	setAttr ".iog[0].og[0].gcl" -type "componentList" 1 "f[1]";
	setAttr ".uvst[0].uvsn" -type "string" "map1";
	setAttr -s 4 ".uvst[0].uvsp[0:3]" -type "float2" 0 0 1 0 1 1
		 0 1;
	setAttr ".clst[0].clsn" -type "string" "paint";
	setAttr ".clst[0].rprt" 3;
	setAttr ".clst[0].clsp[0]"  1 0 0.5;
	setAttr -s 2 ".pt";
	setAttr ".pt[2]" -type "float3" 0 0 0.5 ;
	setAttr ".pt[3].pz" 0.25;
	setAttr -s 4 ".vt";
	setAttr ".vt[0:2]"  0 0 0 1 0 0 1 1 0;
	setAttr ".vt[3]" 0 1 0;
	setAttr -s 5 ".ed[0:4]"  0 1 0 1 2 0 0 2 1 2 3 0 3 0 0;
	setAttr -s 6 ".n[0:5]" -type "float3"  1e+020 1e+020 1e+020 0 0 1 0 0 1 0 0 1 0 0 1 0 0 1;
	setAttr -s 2 -ch 6 ".fc[0:1]" -type "polyFaces"
		f 3 0 1 -3
		mu 0 3 0 1 2
		mc 0 3 0 0 0
		f 3 2 3 4;
	setAttr ".cd" -type "dataPolyComponent" Index_Data Edge 1
		2 1.5 ;
	setAttr ".pd[0]" -type "dataPolyComponent" Index_Data UV 0 ;
createNode transform -n "right";
createNode transform -n "tile" -p "right";
	setAttr ".ty" 7;
createNode transform -n "prop:pipe";
createNode mesh -n "prop:pipeShape" -p "prop:pipe";
createNode nurbsCurve -n "guideShape" -p "prop:pipe";
	setAttr ".cc" -type "nurbsCurve"
		1 1 0 no 3
		2 0 1
		2
		0 0 0
		1 -1.#IND 0
		;
createNode pointConstraint -n "pin" -p "set:table";
parent -s -nc -r -add "|left|tile|tileShape" "|right|tile" ;
createNode polyCylinder -n "polyCylinder1";
	setAttr ".sc" 1;
createNode polySoftEdge -n "polySoftEdge1";
	setAttr ".ics" -type "componentList" 1 "e[*]";
createNode deleteComponent -n "deleteComponent1";
createNode skinCluster -n "skinCluster1";
	setAttr ".wl[0:1].w"
		1 0 1
		1 0 1;
createNode animCurveTL -n "left_translateX";
	setAttr ".tan" 2;
	setAttr -s 2 ".ktv[0:1]"  0 0 10 5;
createNode fancyShader -n "fancy1";
	setAttr ".names" -type "stringArray" 2 "-type" "-l";
	setAttr ".none" -type "attributeAlias" {} ;
createNode shadingEngine -n "fancySG";
createNode groupId -n "groupId1";
createNode renderLayer -n "near";
createNode renderLayer -n "far";
createNode reference -n "setRN";
	setAttr ".ed" -type "dataReferenceEdits"
		"setRN" 1
		2 "|set:table" "translate" " -type \"double3\" 0 0 1";
createNode script -n "uiConfigurationScriptNode";
	setAttr ".b" -type "string" ("createNode transform "
		+ "-n scripted;");
	setAttr ".st" 1;
createNode script -n "sceneConfigurationScriptNode";
	setAttr ".b" -type "string" "playbackOptions -min 5 -max 20 -ast 1 -aet 48 ";
	setAttr ".st" 6;
select -ne :time1;
	setAttr ".o" 4;
select -ne :hardwareRenderingGlobals;
	setAttr ".otfva" -type "Int32Array" 2 0 1 ;
select -ne :defaultResolution;
	setAttr -av ".w" 320;
lockNode -l 0 -lu 1;
connectAttr "left_translateX.o" "left.tx";
connectAttr "near.ri" "left.rlio[0]";
connectAttr "far.ri" "left.rlio[1]";
connectAttr "groupId1.id" "|left|tile|tileShape.iog.og[0].gid";
connectAttr "polyCylinder1.out" "polySoftEdge1.ip";
connectAttr "polySoftEdge1.out" "deleteComponent1.ig";
connectAttr "deleteComponent1.og" "skinCluster1.ip[0].ig";
connectAttr "skinCluster1.og[0]" "prop:pipeShape.i";
connectAttr "fancy1.out" "fancySG.ss";
connectAttr "perspShape->backdropShape.msg" "fancy1.plane";
connectAttr "setRN.phl[1]" "pin.tg[0].tt";
connectAttr "|left|tile|tileShape.iog.og[0]" "fancySG.dsm" -na;
connectAttr "|right|tile|tileShape.iog" ":initialShadingGroup.dsm" -na;
relationship "link" ":lightLinker1" "fancySG.message" ":defaultLightSet.message";
dataStructure -fmt "raw" -as "name=idStructure:int32=ID";
applyMetadata -fmt "raw" -v "channel\nname vertex\nendChannel\nendAssociations\n" "tileShape";
// End of workshop.ma
